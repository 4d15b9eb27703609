// Which controls answer the press itself and which a completed click: hotspots, back, things, items,
// targets, dials and keys on press-down; the buttons to deeper views, the switch, the clips' buttons
// (those in the panels too) and the close buttons on a click.
#include <functional>
#include <string>
#include <vector>

#include "tests/levels/level05/level5_fixture.h"

namespace levels::level05::test {
namespace {

class Level5PressEvents : public Level5Test {};

struct Control {
    const char* path;
    bool onPressDown;  // false: on the click
    std::vector<const char*> flags;
    int item;  // put in the bar first (0: none)
    std::function<void(room::Room&)> reach;
    std::function<bool(room::Room&)> answered;
};

bool inView(room::Room& r, const char* label) { return r.currentView() == label; }

TEST_F(Level5PressEvents, EachControlAnswersItsOwnEvent) {
    const auto visitView = [](const char* label) { return [label](room::Room& r) { r.gotoView(label); }; };
    const Control controls[] = {
        {"hit8", true, {}, 0, [](room::Room&) {}, [](room::Room& r) { return inView(r, "zoom1"); }},
        {"back_btn", true, {}, 0, visitView("zoom1"), [](room::Room& r) { return inView(r, "bg1"); }},
        {"table.thing1",
         true,
         {"open1"},
         0,
         visitView("zoom3"),
         [](room::Room& r) { return r.isSet("th1"); }},
        {"storagedevice.stobj5",
         true,
         {},
         5,
         [](room::Room&) {},
         [](room::Room& r) { return r.heldItem() == 5; }},
        {"puzz1.s1",
         true,
         {},
         0,
         visitView("zoom2"),
         [](room::Room& r) { return r.find("puzz1.s1")->currentFrame() == 2; }},
        {"ccc", false, {}, 0, visitView("zoom3"), [](room::Room& r) { return inView(r, "zoom2"); }},
        {"swit",
         false,
         {"th3", "th4"},
         0,
         visitView("zoom11"),
         [](room::Room& r) { return r.isSet("gap2"); }},
        {"game",
         false,
         {"gap17", "use2", "gap22"},
         0,
         visitView("zoom16"),
         [](room::Room& r) { return inView(r, "zoom17"); }},
        {"ck", false, {}, 0, visitView("zoom30"), [](room::Room& r) { return inView(r, "zoom35"); }},
        {"home.shak",
         false,
         {"use3"},
         0,
         visitView("zoom22"),
         [](room::Room& r) { return r.find("home")->currentFrame() == 3; }},
        {"panel1.obj1.bok",
         false,
         {},
         1,
         [](room::Room& r) { r.selectItem(1); },
         [](room::Room& r) { return r.find("panel1.obj1")->currentFrame() == 2; }},
        {"panel1.close1",
         false,
         {},
         1,
         [](room::Room& r) { r.selectItem(1); },
         [](room::Room& r) { return !r.panelOpen(); }},
    };
    for (const Control& c : controls) {
        SCOPED_TRACE(c.path);
        bootGame(1);
        startLevel();
        for (const char* f : c.flags) room().setFlag(f);
        if (c.item != 0) give({c.item});
        c.reach(room());
        advance(600);  // widgets wired, panels slid in
        const engine::Point at = centreOf(clip(c.path));
        runtime().pointerMove(at);
        runtime().pointerDown(at);
        EXPECT_EQ(c.answered(room()), c.onPressDown) << "after the press";
        runtime().pointerUp(at);
        EXPECT_TRUE(c.answered(room())) << "after the click";
    }
}

}  // namespace
}  // namespace levels::level05::test
