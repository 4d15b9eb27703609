/*
 * Drives the runtime with pointer and key calls and checks which clips hear of them. Each test
 * wires handlers on a fresh screen, sends input at fixed stage points, then reads a log or a
 * counter the handlers filled. The last test needs no runtime and checks the numbered names alone.
 */
#include <string>
#include <vector>

#include "engine/names.h"
#include "fixture.h"

namespace engine::test {
namespace {

// A panel holding a button, and a blocker above both that starts hidden.
const char* kScene = R"({
  "symbols": {
    "Screen": { "look": {"width": 1200, "height": 700},
      "children": [
        {"name": "panel", "symbol": "Panel", "x": 100, "y": 100},
        {"name": "blocker", "symbol": "Blocker", "x": 0, "y": 0, "visible": false}
      ]},
    "Panel": { "look": {"width": 400, "height": 300},
      "children": [ {"name": "button", "symbol": "Button", "x": 50, "y": 50} ] },
    "Button": { "look": {"width": 100, "height": 40, "caption": "Press"} },
    "Blocker": { "look": {"width": 1200, "height": 700} }
  }
})";

// The button covers (150, 150) to (250, 190) on the stage and the panel (100, 100) to (500, 400).
// So onButton hits the button, and onPanelOnly lies on the panel but outside the button. The clip
// pointers do not own anything; the runtime's stage holds the clips.
class InputTest : public RuntimeTest {
  protected:
    void SetUp() override {
        load(kScene);
        screen = &addToStage("Screen");
        panel = screen->child("panel");
        button = panel->child("button");
    }
    std::vector<std::string> log;
    Clip* screen = nullptr;
    Clip* panel = nullptr;
    Clip* button = nullptr;
    const Point onButton{200, 170};
    const Point onPanelOnly{450, 350};
};

TEST_F(InputTest, APressRunsTheTargetsHandlersThenItsAncestorsAndTheStage) {
    button->on(Event::Down, "b", [&](InputEvent& e) {
        EXPECT_EQ(e.target, button);
        log.push_back("button");
    });
    panel->on(Event::Down, "p", [&](InputEvent& e) {
        EXPECT_EQ(e.currentTarget, panel);
        log.push_back("panel");
    });
    screen->onStage(Event::Down, "s", [&] { log.push_back("stage"); });
    runtime->pointerDown(onButton);
    EXPECT_EQ(log, (std::vector<std::string>{"button", "panel", "stage"}));
}

TEST_F(InputTest, WiringTheSameKeyAgainChangesNothingAndOffRemovesIt) {
    int presses = 0;
    // Five wirings under one key leave one handler, so a single press counts once. Code that wires
    // on every entry to a frame relies on this.
    for (int entry = 0; entry < 5; ++entry) button->on(Event::Down, "hitfun", [&] { ++presses; });
    runtime->pointerDown(onButton);
    EXPECT_EQ(presses, 1);
    button->off(Event::Down, "hitfun");
    runtime->pointerDown(onButton);
    EXPECT_EQ(presses, 1);
}

TEST_F(InputTest, AShownBlockerSwallowsPressesAndAHiddenOneDoesNot) {
    int presses = 0;
    button->on(Event::Down, "b", [&] { ++presses; });
    // The blocker is listed after the panel and so lies above it. It has no handler, yet it
    // becomes the target, and the press does not pass to the button beneath.
    screen->child("blocker")->visible = true;
    runtime->pointerDown(onButton);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(runtime->hitTest(onButton), screen->child("blocker"));
    screen->child("blocker")->visible = false;
    runtime->pointerDown(onButton);
    EXPECT_EQ(presses, 1);
}

TEST_F(InputTest, AClickNeedsDownAndUpOnTheSameClip) {
    int clicks = 0;
    button->on(Event::Click, "c", [&] { ++clicks; });
    struct Case {
        Point down, up;
        int clicks;
    } cases[] = {
        {onButton, onButton, 1},
        {onButton, onPanelOnly, 0},
        {onPanelOnly, onButton, 0},
    };
    for (const Case& c : cases) {
        // The handler is wired once and shared by the cases, so the count starts again from zero
        // for each.
        clicks = 0;
        runtime->pointerDown(c.down);
        runtime->pointerMove(c.up);
        runtime->pointerUp(c.up);
        EXPECT_EQ(clicks, c.clicks) << c.down.x << "," << c.down.y << " -> " << c.up.x << "," << c.up.y;
    }
}

TEST_F(InputTest, MouseDisabledOrHiddenClipsAreNotTargets) {
    button->mouseEnabled = false;
    // A press goes through a disabled button to the panel behind it. Hiding the panel below takes
    // its button out too, although the button is enabled again, and the screen is hit.
    EXPECT_EQ(runtime->hitTest(onButton), panel);
    button->mouseEnabled = true;
    panel->visible = false;
    EXPECT_EQ(runtime->hitTest(onButton), screen);
}

TEST_F(InputTest, OverAndOutFollowThePointer) {
    button->on(Event::Over, "o", [&] { log.push_back("over"); });
    button->on(Event::Out, "o", [&] { log.push_back("out"); });
    runtime->pointerMove(onPanelOnly);
    runtime->pointerMove(onButton);
    // A move within the button must not report a second over.
    runtime->pointerMove({201, 171});
    runtime->pointerMove(onPanelOnly);
    EXPECT_EQ(log, (std::vector<std::string>{"over", "out"}));
}

TEST_F(InputTest, StageListenersLeaveWithTheirClip) {
    int moves = 0;
    button->onStage(Event::Move, "drag", [&] { ++moves; });
    runtime->pointerMove({10, 10});
    EXPECT_EQ(moves, 1);
    // The listener sits on the stage but belongs to the button, so taking the button out of the
    // panel ends it.
    panel->removeChild(*button);
    runtime->pointerMove({20, 20});
    EXPECT_EQ(moves, 1);
}

TEST_F(InputTest, TheBackKeyReachesKeyListenersWhichMayCancelItsDefault) {
    screen->onStage(Event::KeyDown, "keys", [&](InputEvent& e) {
        if (e.key == Key::Back) e.preventDefault();
    });
    bool prevented = false;
    // The flag is written on each call, not only when the default is cancelled: the second key
    // sets it back to false.
    runtime->keyDown(Key::Back, &prevented);
    EXPECT_TRUE(prevented);
    runtime->keyDown(Key::Other, &prevented);
    EXPECT_FALSE(prevented);
}

TEST_F(InputTest, DragFollowsThePointerInTheParentsCoordinates) {
    panel->scaleX = 2;  // the button's parent is scaled: the drag must still follow the pointer exactly
    runtime->pointerDown({250, 170});
    // At double width the button starts at stage x 200, so the pointer at 250 holds it at local
    // (25, 20). Moving the pointer by 100 both ways must move the button by 50 in x and 100 in y,
    // from (50, 50) to (100, 150), for the same local point to stay under it.
    Point grabbed = button->globalToLocal({250, 170});
    button->startDrag();
    runtime->pointerMove({350, 270});
    EXPECT_DOUBLE_EQ(button->globalToLocal({350, 270}).x, grabbed.x);
    EXPECT_DOUBLE_EQ(button->globalToLocal({350, 270}).y, grabbed.y);
    button->stopDrag();
    double x = button->x;
    runtime->pointerMove({500, 500});
    EXPECT_EQ(button->x, x);
}

// A name gives a number only if the rest after the prefix is written just as composeName would
// write it. Hence pos0 gives 0, while pos07, a sign, a trailing letter or no digits give nothing.
TEST(Names, ComposedNamesAndTheNumberCutFromAName) {
    EXPECT_EQ(composeName("pos", 7), "pos7");
    struct Case {
        const char* name;
        const char* prefix;
        std::optional<int> number;
    } cases[] = {
        {"pos7", "pos", 7},
        {"pos30", "pos", 30},
        {"pos0", "pos", 0},
        {"pos", "pos", std::nullopt},
        {"pos07", "pos", std::nullopt},
        {"pos7a", "pos", std::nullopt},
        {"obj7", "pos", std::nullopt},
        {"levl18", "levl", 18},
        {"pos-1", "pos", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(numberAfter(c.name, c.prefix), c.number) << c.name;
}

}  // namespace
}  // namespace engine::test
