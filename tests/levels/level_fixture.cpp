/*
 * Drives a room inside the whole game for the level tests: moves are taps on clips by name, and
 * waits are advances of virtual time. A later state is reached by replaying the walkthrough's
 * lines before a mark on the test's own runtime, with GameProbe answering the script player from
 * the test's root. Helpers check their moves with fatal assertions, which leave just the helper
 * itself, so a caller that must not go on wraps the call in ASSERT_NO_FATAL_FAILURE, as use and
 * openPanel do with select.
 */
#include "tests/levels/level_fixture.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/player/player.h"

namespace levels::test {

namespace {

// Longer than any panel's slide in or out.
constexpr engine::Millis kPanelSlide = 500;

// The number of the first line of the text that begins with `prefix`, or 0.
int lineStarting(const std::string& text, const std::string& prefix) {
    std::istringstream in(text);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n)
        if (line.starts_with(prefix)) return n;
    return 0;
}

}  // namespace

std::string GameProbe::screen() const { return root_ ? root_->currentLabel() : std::string(); }

// The probe holds a reference to the test's root pointer, so it sees a root made after the probe;
// while that is null there is no room.
engine::Clip* GameProbe::room() const { return root_ ? root_->bgClip.get() : nullptr; }

std::optional<long> GameProbe::flag(const std::string& name, std::string& why) const {
    // dynamic_cast gives null for a null clip as well as for one that is not a Room, so both cases
    // end with the same reason.
    auto* r = dynamic_cast<room::Room*>(room());
    if (!r) {
        why = "no room is running";
        return std::nullopt;
    }
    if (auto v = r->lookup(name)) return *v;
    why = "the room has no flag " + name;
    return std::nullopt;
}

std::vector<std::string> sceneFiles() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(PLUMBROOK_SCENE_DIR))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path().string());
    // A directory iterator promises no order; sorting gives the same load order on each run.
    std::sort(files.begin(), files.end());
    return files;
}

void LevelTest::startLevel(int level, engine::Millis settle) {
    enterLevel(level);
    if (settle > 0) advance(settle);
    ASSERT_TRUE(room().started());
}

void LevelTest::playTo(const std::string& walkthrough, const std::string& mark) {
    std::ifstream file(walkthrough);
    std::stringstream text;
    text << file.rdbuf();
    const int stop = lineStarting(text.str(), mark);
    ASSERT_NE(stop, 0) << walkthrough << " has no line beginning with " << mark;
    player::Script all, head;
    std::vector<std::string> errors;
    ASSERT_TRUE(player::parseScript(walkthrough, text.str(), all, errors)) << errors.front();
    head.file = all.file;
    for (const player::Command& c : all.commands)
        if (c.line < stop) head.commands.push_back(c);
    start();
    GameProbe probe(root);
    std::ostringstream out;
    ASSERT_TRUE(player::Player(runtime(), probe, out).run(head)) << out.str();
    ASSERT_TRUE(room().started());
}

std::string LevelTest::icon(int item) {
    const room::Generation& g = room().generation();
    return std::string(g.bar) + "." + g.item.compose(item);
}

void LevelTest::select(int item) { ASSERT_TRUE(tap(icon(item))) << "item " << item; }

void LevelTest::use(int item, const std::string& target) {
    ASSERT_NO_FATAL_FAILURE(select(item));
    ASSERT_EQ(room().heldItem(), item);
    ASSERT_TRUE(tap(target)) << target;
}

void LevelTest::take(const std::string& thing) {
    ASSERT_TRUE(tap(thing)) << thing;
    ASSERT_FALSE(shown(thing)) << thing << " is still there";
}

void LevelTest::openPanel(int item) {
    ASSERT_NO_FATAL_FAILURE(select(item));
    advance(kPanelSlide);
}

void LevelTest::expectBlockedFor(engine::Millis ms, const std::string& what) {
    const room::Generation& g = room().generation();
    // The time is rounded up to whole steps: 250 ms looks at 0, 100 and 200 and lets 300 ms pass.
    for (engine::Millis t = 0; t < ms; t += 100) {
        EXPECT_TRUE(shown(std::string(g.blocker))) << what << " " << t << " ms in";
        EXPECT_FALSE(tap(std::string(g.backButton))) << what << " " << t << " ms in";
        advance(100);
    }
}

void LevelTest::expectRunEndedIn(const char* view) {
    if (!view) {
        EXPECT_EQ(root->currentLabel(), "escapepage");
        return;
    }
    EXPECT_FALSE(shown(std::string(room().generation().blocker)));
    EXPECT_EQ(this->view(), view);
}

void LevelTest::closePanel(const std::string& close) {
    ASSERT_TRUE(tap(close)) << close;
    advance(kPanelSlide);
}

void LevelTest::give(std::initializer_list<int> items) {
    for (int n : items) room().takeItem(n);
}

std::vector<int> LevelTest::bar() {
    std::vector<int> slots;
    int last = 0;
    for (int k = 1; k <= 30; ++k) {
        slots.push_back(room().inventory().slot(k).objId);
        if (slots.back() != 0) last = k;
    }
    // Cuts the empty tail but keeps the gaps: items 5 and 6 in slots 1 and 3 give 5, 0, 6.
    slots.resize(static_cast<std::size_t>(last));
    return slots;
}

std::string markName(const ::testing::TestParamInfo<const char*>& info) {
    std::string name;
    // Skips the leading "# ", so a mark needs at least two characters or substr throws. The cast
    // keeps isalnum defined for bytes that are negative as char.
    for (char ch : std::string_view(info.param).substr(2))
        if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
    return name;
}

}  // namespace levels::test
