// The player's moves the level tests are written in: walking to a view, selecting, using and taking
// items, and working the panels, each through real taps that must reach what they press.
#include <map>

#include "tests/levels/level10/level10_fixture.h"

namespace levels::level10::test {

namespace {

// How each close-up is reached from the wall: a hotspot, then the buttons inside the close-ups.
const std::map<std::string, std::vector<std::string>>& routes() {
    static const std::map<std::string, std::vector<std::string>> r{
        {"s1", {"hit1"}},
        {"s2", {"hit2"}},
        {"s3", {"hit3"}},
        {"s4", {"hit4"}},
        {"s5", {"hit5"}},
        {"s6", {"hit6"}},
        {"s43", {"hit7"}},
        {"s7", {"hit8"}},
        {"s8", {"hit9"}},
        {"s12", {"hit10"}},
        {"s13", {"hit11"}},
        {"s16", {"hit12"}},
        {"s11", {"hit9", "hita"}},
        {"s10", {"hit9", "brownpot.botkey"}},
        {"s15", {"hit12", "hita1"}},
        {"s20", {"hit7", "hitc"}},
        {"s18", {"hit4", "photoframe3.zoomswap"}},
        {"s19", {"hit4", "photoframe3.zoomswap1"}},
    };
    return r;
}

}  // namespace

void Level10Test::visit(const std::string& label) {
    for (int guard = 0; guard < 4 && view() != "bg1"; ++guard)
        ASSERT_TRUE(tap("backbtn")) << "back from " << view();
    ASSERT_EQ(view(), "bg1");
    advance(1);  // the wall's start runs 0 ms after its entry; no player taps faster than that
    if (label == "bg1") return;
    auto it = routes().find(label);
    ASSERT_NE(it, routes().end()) << label;
    for (const std::string& button : it->second) ASSERT_TRUE(tap(button)) << button << " in " << view();
    ASSERT_EQ(view(), label);
}

void Level10Test::openPanel(int item) {
    select(item);
    ASSERT_TRUE(room().panelOpen());
    advance(1000);
}

void Level10Test::closePanel(int panel) {
    const std::string n = std::to_string(panel);
    ASSERT_TRUE(tap("panel" + n + "_mc.close" + n));
    ASSERT_FALSE(room().panelOpen());
    advance(1000);
}

}  // namespace levels::level10::test
