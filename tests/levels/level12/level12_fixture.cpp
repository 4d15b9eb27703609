#include "tests/levels/level12/level12_fixture.h"

#include <cmath>
#include <map>
#include <numbers>

namespace levels::level12::test {

namespace {

// How each close-up is reached from the wall: a hotspot, then the jumps inside the close-ups.
const std::map<std::string, std::vector<std::string>>& routes() {
    static const std::map<std::string, std::vector<std::string>> r{
        {"s1", {"hit1"}},
        {"s2", {"hit2"}},
        {"s3", {"hit3"}},
        {"s4", {"hit3", "hita1"}},
        {"s43", {"hit4"}},
        {"s7", {"hit5"}},
        {"s8", {"hit5", "hita2"}},
        {"s9", {"hit6"}},
        {"s10", {"hit6", "hita3"}},
        {"s11", {"hit7"}},
        {"s12", {"hit7", "hita4"}},
        {"s13", {"hit8"}},
        {"s14", {"hit8", "hita5"}},
        {"s15", {"hit9"}},
        {"s16", {"hit9", "hita6"}},
        {"s17", {"hit10"}},
        {"s18", {"hit10", "hita7"}},
        {"s19", {"hit11"}},
        {"s22", {"hit12"}},
        {"s21", {"hit12", "hita8"}},
        {"s23", {"hit12", "hita9"}},
    };
    return r;
}

}  // namespace

void Level12Test::start() {
    bootGame(1);
    startLevel(12);
}

void Level12Test::given(const std::vector<std::string>& flags) {
    for (const std::string& f : flags) room().setFlag(f);
}

void Level12Test::inBar(const std::vector<int>& items) {
    for (int item : items) room().takeItem(item);
}

void Level12Test::visit(const std::string& label, engine::Millis atTheWall) {
    for (int guard = 0; guard < 4 && view() != "bg1"; ++guard) back();
    ASSERT_EQ(view(), "bg1");
    // The wall's start runs 0 ms after its entry, at the clock's next step, which even 0 ms of time
    // takes: only no step at all stays before it. No player taps faster than that.
    if (atTheWall > 0) advance(atTheWall);
    if (label == "bg1") return;
    auto it = routes().find(label);
    ASSERT_NE(it, routes().end()) << label;
    for (const std::string& button : it->second) ASSERT_TRUE(tap(button)) << button << " in " << view();
    ASSERT_EQ(view(), label);
}

void Level12Test::back() { ASSERT_TRUE(tap("backbtn")) << "back from " << view(); }

void Level12Test::openPanel(int item) {
    select(item);
    ASSERT_TRUE(room().panelOpen()) << "item " << item;
    advance(500);
}

void Level12Test::closePanel(int panel) {
    const std::string n = std::to_string(panel);
    ASSERT_TRUE(tap("panel" + n + "_mc.close" + n));
    ASSERT_FALSE(room().panelOpen());
    advance(500);
}

void Level12Test::setDials(const std::string& lock, const std::vector<int>& targets) {
    advance(300);  // the dials are wired 300 ms after the lock is built
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const std::string dial = lock + ".z" + std::to_string(i + 1);
        for (int guard = 0; guard < 10 && frame(dial) != targets[i]; ++guard) ASSERT_TRUE(tap(dial));
        ASSERT_EQ(frame(dial), targets[i]) << dial;
    }
}

void Level12Test::turnClock(const std::string& clock) {
    // Round the marks from the top, clockwise, at their radius, past the finish and back to the top. The
    // path is worked out first: the last turn of the pair takes the room, and the clock, away.
    engine::Clip& c = clip(clock);
    std::vector<engine::Point> path;
    for (int degrees = -90; degrees <= 300; degrees += 10) {
        const double r = degrees * std::numbers::pi / 180;
        path.push_back(c.localToGlobal({80 * std::cos(r), 80 * std::sin(r)}));
    }
    const engine::Point from = centreOf(clip(clock + ".bigneedle1"));
    runtime().pointerMove(from);
    runtime().pointerDown(from);
    for (const engine::Point& p : path) runtime().pointerMove(p);
    runtime().pointerUp(from);
}

}  // namespace levels::level12::test
