/*
 * Drives level 5's room for the tests in two ways: through taps and drags that a player could
 * make, and by setting flags, items and views directly. The moves build on each other: visit
 * starts from toWall and follows a route of buttons, while use and openPanel start from select.
 * Time is virtual, so a helper advances it wherever the room finishes a step later. By default a
 * failed ASSERT ends just the helper it stands in, and the calling test runs on.
 */
#include "tests/levels/level05/level5_fixture.h"

#include <map>

namespace levels::level05::test {

namespace {

// How each close-up is reached from the wall: a hotspot, then the buttons inside the close-ups.
const std::map<std::string, std::vector<std::string>>& routes() {
    // The buttons are tapped in the order listed. zoom32 and zoom35 share one route, since the
    // room's flags decide where ck leads. zoom15 has no route, so visit fails on it.
    static const std::map<std::string, std::vector<std::string>> r{
        {"zoom1", {"hit8"}},
        {"zoom2", {"hit1", "ccc"}},
        {"zoom3", {"hit1"}},
        {"zoom4", {"hit10"}},
        {"zoom6", {"hit13"}},
        {"zoom7", {"hit2", "ccc1"}},
        {"zoom8", {"hit2"}},
        {"zoom10", {"hit11"}},
        {"zoom11", {"hit11", "swit1"}},
        {"zoom16", {"hit12"}},
        {"zoom17", {"hit12", "game"}},
        {"zoom18", {"hit3", "ccc6"}},
        {"zoom19", {"hit3"}},
        {"zoom20", {"hit3", "toy.gip"}},
        {"zoom21", {"hit6", "ccc2"}},
        {"zoom22", {"hit6"}},
        {"zoom23", {"hit5", "ccc3"}},
        {"zoom24", {"hit5"}},
        {"zoom25", {"hit7"}},
        {"zoom26", {"hit7", "track.tty"}},
        {"zoom27", {"hit4", "ccc4"}},
        {"zoom28", {"hit4"}},
        {"zoom29", {"hit9"}},
        {"zoom30", {"hit15"}},
        {"zoom32", {"hit15", "ck"}},
        {"zoom35", {"hit15", "ck"}},
        {"zoom36", {"hit14"}},
    };
    return r;
}

}  // namespace

void Level5Test::startLevel() {
    LevelTest::startLevel(5, 10);  // the wall's start runs 10 ms after its entry
}

// Some back buttons lead to another close-up first: zoom11 takes two presses, through zoom36. Four
// presses are the limit, so a back button that leads nowhere fails the test instead of looping. On
// the wall already, it just waits the 10 ms.
void Level5Test::toWall() {
    for (int guard = 0; guard < 4 && view() != "bg1"; ++guard)
        ASSERT_TRUE(tap("back_btn")) << "back from " << view();
    ASSERT_EQ(view(), "bg1");
    advance(10);  // no player taps before the wall's start
}

// Going by the wall even when `label` is already on show gives that view a new entry. For bg1
// there is no new entry if the room is there already.
void Level5Test::visit(const std::string& label) {
    toWall();
    if (label == "bg1") return;
    auto it = routes().find(label);
    ASSERT_NE(it, routes().end()) << label;
    for (const std::string& button : it->second) ASSERT_TRUE(tap(button)) << button << " in " << view();
    ASSERT_EQ(view(), label);
}

void Level5Test::select(int item) {
    ASSERT_TRUE(tap("storagedevice.stobj" + std::to_string(item))) << "item " << item;
}

// The check between the two taps fails for an item whose press opened its panel instead of
// selecting it.
void Level5Test::use(int item, const std::string& target) {
    select(item);
    ASSERT_EQ(room().heldItem(), item);
    ASSERT_TRUE(tap(target)) << target;
}

void Level5Test::take(const std::string& thing) {
    ASSERT_TRUE(tap(thing)) << thing;
    ASSERT_FALSE(shown(thing)) << thing;
}

void Level5Test::openPanel(int item) {
    select(item);
    ASSERT_TRUE(room().panelOpen());
    advance(500);
}

void Level5Test::closePanel(int panel) {
    const std::string n = std::to_string(panel);
    ASSERT_TRUE(tap("panel" + n + ".close" + n));
    ASSERT_FALSE(room().panelOpen());
    advance(500);
}

// targets[0] belongs to s1. With targets {3, 1} and both dials on frame 1, s1 is tapped twice and
// s2 not at all, if a tap turns a dial one frame on.
void Level5Test::solveDials(const std::string& widget, const std::vector<int>& targets) {
    advance(1);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const std::string dial = widget + ".s" + std::to_string(i + 1);
        for (int taps = 0; taps < 10 && frame(dial) != targets[i]; ++taps) ASSERT_TRUE(tap(dial)) << dial;
        ASSERT_EQ(frame(dial), targets[i]) << dial;
    }
}

// Places before k are already right. From 3 1 2 4 5, k = 1 drags the second piece to the front,
// giving 1 3 2 4 5; k = 2 drags the third to place 2, and the strip is in order.
void Level5Test::solveStrip() {
    auto piece = [this](int k) -> engine::Clip& { return clip("tig.puzz.c" + std::to_string(k)); };
    // Dragging the piece that shows k onto place k moves the pieces between one place on.
    for (int k = 1; k <= 5; ++k) {
        int from = k;
        while (from <= 5 && piece(from).currentFrame() != k) ++from;
        ASSERT_LE(from, 5) << "no piece shows " << k;
        if (from == k) continue;
        const engine::Point a = piece(from).localToGlobal({0, 0});
        const engine::Point b = piece(k).localToGlobal({0, 0});
        runtime().pointerMove(a);
        runtime().pointerDown(a);
        // Ten even moves along the piece's own height; the tenth reaches b.x, where the button is
        // let go.
        for (int i = 1; i <= 10; ++i) runtime().pointerMove({a.x + (b.x - a.x) * i / 10, a.y});
        runtime().pointerUp(b);
        ASSERT_EQ(piece(k).currentFrame(), k);
    }
}

// The view on show is not entered again, so what an entry makes of the flags appears at the next
// enter or visit.
void Level5Test::setFlags(std::initializer_list<const char*> names) {
    for (const char* n : names) room().setFlag(n);
}

void Level5Test::enter(const std::string& label) {
    room().gotoView(label);
    advance(1);
}

// The th flag marks the item as taken, so give({4}) also sets one of the two flags the light
// switch waits for.
void Level5Test::give(std::initializer_list<int> items) {
    for (int n : items) {
        room().setFlag("th" + std::to_string(n));
        room().storeItem(n);
    }
}

}  // namespace levels::level05::test
