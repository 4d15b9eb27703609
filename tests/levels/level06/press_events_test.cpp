// Which event each kind of control of level 6 reacts to: the hotspots, the back button, the things and
// the keypad's keys on press-down; the buttons inside the views, the scene clips' buttons and the computer
// only on a completed click.
#include <functional>

#include "tests/levels/level06/level06_fixture.h"

namespace levels::level06::test {
namespace {

class Level6PressTest;

struct PressCase {
    const char* name;
    std::vector<std::string> flags;  // set before the view is entered
    const char* view;
    const char* control;
    bool onClick;
    std::function<bool(Level6PressTest&)> reacted;
};

class Level6PressTest : public Level6Test, public ::testing::WithParamInterface<PressCase> {
  public:
    // For the table's checks, which run on the fixture.
    using Level6Test::flag;
    using Level6Test::shown;
    using Level6Test::view;
    engine::Clip& at(const std::string& path) { return clip(path); }
};

TEST_P(Level6PressTest, ReactsOnItsEventOnly) {
    const PressCase& c = GetParam();
    startLevel();
    for (const std::string& f : c.flags) room().setFlag(f);
    visit(c.view);
    const engine::Point at = centreOf(clip(c.control));
    runtime().pointerMove(at);
    runtime().pointerDown(at);
    EXPECT_EQ(c.reacted(*this), !c.onClick) << "after the press-down";
    runtime().pointerUp(at);
    EXPECT_TRUE(c.reacted(*this)) << "after the release";
}

INSTANTIATE_TEST_SUITE_P(
    Controls, Level6PressTest,
    ::testing::Values(
        PressCase{
            "AHotspot", {}, "bg1", "hit1", false, [](Level6PressTest& t) { return t.view() == "zoom1"; }},
        PressCase{"TheBackButton",
                  {},
                  "zoom1",
                  "back_btn",
                  false,
                  [](Level6PressTest& t) { return t.view() == "bg1"; }},
        PressCase{
            "AThing", {}, "zoom10", "thing5", false, [](Level6PressTest& t) { return t.flag("th5") == 1; }},
        PressCase{"AKeypadKey",
                  {},
                  "zoom39",
                  "s4",
                  false,
                  [](Level6PressTest& t) { return t.at("letter_txt").text() == "4"; }},
        PressCase{
            "AViewButton", {}, "zoom3", "ccc", true, [](Level6PressTest& t) { return t.view() == "zoom2"; }},
        PressCase{"AClipButton",
                  {},
                  "zoom11",
                  "van.yel",
                  true,
                  [](Level6PressTest& t) { return t.flag("gap3") == 1; }},
        PressCase{"AClipsViewJump",
                  {"use9", "pv1", "gap13"},
                  "zoom22",
                  "robert.spd",
                  true,
                  [](Level6PressTest& t) { return t.view() == "zoom23"; }},
        PressCase{"TheComputer",
                  {"open6", "use37", "g15"},
                  "zoom38",
                  "cpu",
                  true,
                  [](Level6PressTest& t) { return t.flag("gap15") == 1; }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace levels::level06::test
