/*
 * Plays level 6 by tapping, so each move goes through the room's own hit testing. Every helper
 * checks what its taps did before it returns, which makes a broken route or lock fail where it
 * happens. The item helpers build on each other: fillBoard calls use, and use and openPanel go
 * through select, which first pages the bar. Time is virtual and moves only where a helper
 * advances it, so callers still wait out a lock's own delay after solving it.
 */
#include "tests/levels/level06/level06_fixture.h"

#include <map>

#include "levels/level06/pieces.h"

namespace levels::level06::test {

namespace {

// How each close-up is reached from the wall: a hotspot, then the view buttons inside the close-ups.
const std::map<std::string, std::vector<std::string>>& routes() {
    // The buttons are tapped in order, and the view reached in between needs no entry of its own:
    // "zoom2" is "hit2" to "zoom3", then "ccc".
    static const std::map<std::string, std::vector<std::string>> r{
        {"zoom1", {"hit1"}},           {"zoom3", {"hit2"}},           {"zoom2", {"hit2", "ccc"}},
        {"zoom4", {"hit3"}},           {"zoom6", {"hit4"}},           {"zoom5", {"hit4", "ccc2"}},
        {"zoom7", {"hit15"}},          {"zoom9", {"hit7"}},           {"zoom8", {"hit7", "ccc21"}},
        {"zoom10", {"hit22"}},         {"zoom11", {"hit9"}},          {"zoom12", {"hit6"}},
        {"zoom14", {"hit12"}},         {"zoom13", {"hit12", "ccc3"}}, {"zoom15", {"hit10"}},
        {"zoom16", {"hit10", "ccc5"}}, {"zoom19", {"hit13"}},         {"zoom20", {"hit13", "ccc6"}},
        {"zoom22", {"hit8"}},          {"zoom21", {"hit8", "ccc11"}}, {"zoom23", {"hit8", "robert.spd"}},
        {"zoom25", {"hit5"}},          {"zoom24", {"hit5", "ccc12"}}, {"zoom26", {"hit5", "hen.pot"}},
        {"zoom27", {"hit16"}},         {"zoom28", {"hit11"}},         {"zoom29", {"hit20"}},
        {"zoom30", {"hit19"}},         {"zoom31", {"hit17"}},         {"zoom33", {"hit14"}},
        {"zoom32", {"hit14", "ee"}},   {"zoom36", {"hit18"}},         {"zoom37", {"hit21"}},
        {"zoom38", {"hit21", "ccc9"}}, {"zoom39", {"hit21", "ddd"}},
    };
    return r;
}

}  // namespace

void Level6Test::startLevel() {
    LevelTest::startLevel(6, 10);  // the wall's start runs 10 ms after its entry
}

void Level6Test::visit(const std::string& label, engine::Millis atTheWall) {
    // Four taps at most, so a back button that leads nowhere ends in a failed check and not in an
    // endless loop.
    for (int guard = 0; guard < 4 && view() != "bg1"; ++guard)
        ASSERT_TRUE(tap("back_btn")) << "back from " << view();
    ASSERT_EQ(view(), "bg1");
    advance(atTheWall);
    if (label == "bg1") return;
    auto it = routes().find(label);
    ASSERT_NE(it, routes().end()) << label;
    for (const std::string& button : it->second) ASSERT_TRUE(tap(button)) << button << " in " << view();
    ASSERT_EQ(view(), label);
}

void Level6Test::select(int n) {
    auto s = room().inventory().slotOf(n);
    ASSERT_TRUE(s) << "item " << n << " is not in the bar";
    // Slots count from 1 and pages from 0, five slots a page: slot 5 gives (5 - 1) / 5 = 0, slot 6
    // gives 1.
    const int page = (*s - 1) / 5;
    for (int guard = 0; guard < 6 && room().inventory().page() < page; ++guard) ASSERT_TRUE(tap("next_inv"));
    for (int guard = 0; guard < 6 && room().inventory().page() > page; ++guard) ASSERT_TRUE(tap("prev_inv"));
    ASSERT_EQ(room().inventory().page(), page);
    ASSERT_TRUE(tap(item(n))) << "item " << n;
}

void Level6Test::use(int n, const std::string& target) {
    select(n);
    // A fatal failure inside select leaves only select, so the held item is checked here before
    // the target is tapped.
    ASSERT_EQ(room().heldItem(), n);
    ASSERT_TRUE(tap(target)) << target;
}

void Level6Test::take(const std::string& thing) {
    ASSERT_TRUE(tap(thing)) << thing;
    ASSERT_FALSE(shown(thing)) << thing;
}

void Level6Test::openPanel(int n) {
    select(n);
    // The panel counts as open from the press, before the slide has run.
    ASSERT_TRUE(room().panelOpen());
    advance(500);
}

void Level6Test::closePanel(int n) {
    const std::string p = std::to_string(n);
    ASSERT_TRUE(tap("panel" + p + ".close" + p));
    ASSERT_FALSE(room().panelOpen());
    advance(500);
}

void Level6Test::solveDials(const std::string& lock, const std::vector<int>& frames) {
    advance(1);  // the dials are wired 0 ms after the lock is built
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const std::string dial = lock + ".s" + std::to_string(i + 1);
        // A dial already on its frame gets no tap; one that misses it in ten taps fails below.
        for (int guard = 0; guard < 10 && frame(dial) != frames[i]; ++guard) ASSERT_TRUE(tap(dial));
        ASSERT_EQ(frame(dial), frames[i]) << dial;
    }
}

void Level6Test::solveWordSearch() {
    advance(1);
    const std::pair<char, int> words[] = {{'p', 3}, {'q', 3}, {'r', 4}, {'s', 5}, {'t', 3}, {'u', 5}};
    // Letters are tapped in order, p1 to p3 first and u5 last, 23 taps in all.
    for (auto [word, letters] : words)
        for (int k = 1; k <= letters; ++k)
            ASSERT_TRUE(tap("wordpuz." + std::string(1, word) + std::to_string(k)));
}

void Level6Test::typeCode(const std::string& digits) {
    for (char d : digits) ASSERT_TRUE(tap(std::string("s") + d)) << d;
}

void Level6Test::fillBoard() {
    // kBoard is indexed from 0, while k = 1 gives the target numbered kFirstBoardTarget itself.
    for (int k = 1; k <= 25; ++k)
        use(kBoard[static_cast<std::size_t>(k - 1)], "hitstobj" + std::to_string(kFirstBoardTarget - 1 + k));
}

}  // namespace levels::level06::test
