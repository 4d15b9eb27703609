/*
 * Checks what a clip does when its frame changes: which placed children stay, go or are made anew,
 * and which frame scripts run in what order. Most tests put the three-frame Room on the stage and
 * move it with gotos, since it does not play by itself. Its child "onC" has four frames and does
 * play, which serves the tests of playing and looping. The last tests cover clips that leave or
 * are moved within the tree, where ownership and parent links matter.
 */
#include <string>
#include <vector>

#include "fixture.h"

namespace engine::test {
namespace {

// Room has three frames: "a" (1), "b" (2), "c" (3). `wide` spans 1-3, `onA` only 1, `onBC` 2-3, `onC` 3.
const char* kRoom = R"({
  "symbols": {
    "Room": { "frames": 3, "autoplay": false, "labels": {"a": 1, "b": 2, "c": 3},
      "children": [
        {"name": "wide", "symbol": "Thing", "frames": [1, 3], "x": 0, "y": 0},
        {"name": "onA", "symbol": "Thing", "frames": 1, "x": 100, "y": 0},
        {"name": "onBC", "symbol": "Thing", "frames": [2, 3], "x": 200, "y": 0},
        {"name": "onC", "symbol": "Anim", "frames": 3, "x": 300, "y": 0}
      ]},
    "Thing": { "look": {"width": 50, "height": 50} },
    "Anim": { "frames": 4, "look": {"width": 50, "height": 50} }
  }
})";

class TimelineTest : public RuntimeTest {
  protected:
    void SetUp() override { load(kRoom); }
};

// The gotos run on one room, one after the other, so each case starts from the frame the one
// before left. Going to "a" and back to "c" makes onBC and onC leave and return.
TEST_F(TimelineTest, PlacementsAreKeptCreatedAnewOrRemovedAcrossGotos) {
    Clip& room = addToStage("Room");
    Clip* wide = room.child("wide");
    wide->x = 42;  // state that a kept child must keep
    struct Case {
        const char* to;
        std::vector<std::string> present;
    } cases[] = {
        {"b", {"wide", "onBC"}},
        {"c", {"wide", "onBC", "onC"}},
        {"a", {"wide", "onA"}},
        {"c", {"wide", "onBC", "onC"}},
    };
    for (const Case& c : cases) {
        room.gotoAndStop(std::string(c.to));
        std::vector<std::string> names;
        for (const auto& ch : room.children()) names.push_back(ch->name());
        EXPECT_EQ(names, c.present) << "after goto " << c.to;
        EXPECT_EQ(room.child("wide"), wide) << "the room-wide child is never rebuilt";
        // The scene places this child at x 0, so 42 would be lost if a goto applied the placement
        // again to a child it keeps.
        EXPECT_EQ(wide->x, 42);
    }
}

TEST_F(TimelineTest, AChildCreatedAnewStartsOnFrameOneInItsPlacedLook) {
    Clip& room = addToStage("Room");
    room.gotoAndStop("c");
    Clip* first = room.child("onC");
    first->gotoAndStop(3);
    first->visible = false;
    // Leaving "c" removes the child, so `first` may not be used after this line. The changes made
    // through it, frame 3 and hidden, must not carry over to its successor.
    room.gotoAndStop("a");
    room.gotoAndStop("c");
    Clip* second = room.child("onC");
    EXPECT_EQ(second->currentFrame(), 1);
    EXPECT_TRUE(second->visible);
    EXPECT_EQ(second->x, 300);
}

TEST_F(TimelineTest, ScriptsRunOnEveryArrivalAndNotOnAGotoToTheSameFrame) {
    // Created off the stage so that the scripts can be added before the clip arrives there; the
    // script of frame 1 then runs on arrival.
    auto room = runtime->create("Room", "root");
    std::vector<std::string> log;
    room->addFrameScript(1, [&] { log.push_back("a"); });
    // The script is stored in the room itself, so it holds a plain pointer; a shared one would
    // make the room keep itself alive. It also checks that the children of the new frame exist
    // before its script runs.
    room->addFrameScript("b",
                         [&, r = room.get()] { log.push_back(r->child("onBC") ? "b+child" : "b-nochild"); });
    runtime->stage().addChild(room);
    EXPECT_EQ(log, (std::vector<std::string>{"a"})) << "the creation frame's script runs once on the stage";
    room->gotoAndStop("b");
    room->gotoAndStop("b");
    // Frame 2 is the frame labelled "b", so this goto by number stays where it is, and the three
    // gotos in a row run the script once.
    room->gotoAndStop(2);
    room->gotoAndStop("a");
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b+child", "a"}));
}

// The inner goto takes effect at once: frame 3 is entered and its script runs before the outer
// script goes on, which gives 2, 3, -2. Code after a goto in a script therefore already sees the
// new frame.
TEST_F(TimelineTest, AGotoInsideAScriptIsHonouredAndRunsItsOwnScript) {
    Clip& room = addToStage("Room");
    std::vector<int> log;
    room.addFrameScript(2, [&] {
        log.push_back(2);
        room.gotoAndStop(3);
        log.push_back(-2);
    });
    room.addFrameScript(3, [&] { log.push_back(3); });
    room.gotoAndStop(2);
    EXPECT_EQ(log, (std::vector<int>{2, 3, -2}));
    EXPECT_EQ(room.currentFrame(), 3);
    EXPECT_NE(room.child("onC"), nullptr);
}

TEST_F(TimelineTest, PlayingRunsTheScriptOfEveryFramePassedAndLoops) {
    Clip& room = addToStage("Room");
    room.gotoAndStop("c");
    Clip* anim = room.child("onC");
    std::vector<int> frames;
    // Frame 1 was entered before its script was added, so that script first runs when the loop
    // comes round: five ticks give 2, 3, 4, 1, 2.
    for (int f = 1; f <= 4; ++f) anim->addFrameScript(f, [&, f] { frames.push_back(f); });
    EXPECT_TRUE(anim->isPlaying()) << "a symbol of several frames plays from creation";
    // Each step covers one tick. The extra milliseconds add up to 5 over the loop, too few to
    // bring in a sixth tick.
    for (int i = 0; i < 5; ++i) runtime->advance(runtime->tickInterval() + 1);
    EXPECT_EQ(frames, (std::vector<int>{2, 3, 4, 1, 2}));
    anim->stop();
    runtime->advance(500);
    EXPECT_EQ(anim->currentFrame(), 2);
}

TEST_F(TimelineTest, ChildScriptsRunBeforeTheParentsArrivalScript) {
    std::vector<std::string> log;
    // The factory puts the script in while the clip is being made, before the clip has a parent.
    // The script reads parent() only when it runs, and by then the room must already report label
    // "c".
    runtime->symbols().add("Anim", [&](const ClipInit& init) {
        auto c = std::make_shared<Clip>(init);
        c->addFrameScript(1,
                          [&log, raw = c.get()] { log.push_back("child:" + raw->parent()->currentLabel()); });
        return c;
    });
    Clip& room = addToStage("Room");
    room.addFrameScript(3, [&] { log.push_back("room"); });
    room.gotoAndStop("c");
    EXPECT_EQ(log, (std::vector<std::string>{"child:c", "room"}));
}

// Unlike playing, stepping does not wrap: the third nextFrame finds the room on frame 3 and leaves
// it there.
TEST_F(TimelineTest, NextAndPrevFrameStopAtTheEnds) {
    Clip& room = addToStage("Room");
    room.prevFrame();
    EXPECT_EQ(room.currentFrame(), 1);
    room.nextFrame();
    room.nextFrame();
    room.nextFrame();
    EXPECT_EQ(room.currentFrame(), 3);
    EXPECT_EQ(room.currentLabel(), "c");
}

// Frames count from 1, so 0 is as wrong as 9 in a room of three. Each bad goto reports one error
// and leaves the clip on the frame it had.
TEST_F(TimelineTest, UnknownLabelsAndFramesOutOfRangeAreErrorsNamingTheClip) {
    expectErrors = true;
    Clip& room = addToStage("Room");
    room.gotoAndStop("nowhere");
    room.gotoAndPlay(9);
    room.gotoAndStop(0);
    const auto& errors = runtime->diagnostics().errors();
    ASSERT_EQ(errors.size(), 3u);
    for (const auto& e : errors) EXPECT_NE(e.find("root"), std::string::npos) << e;
    EXPECT_NE(errors[0].find("nowhere"), std::string::npos);
    EXPECT_EQ(room.currentFrame(), 1);
}

TEST_F(TimelineTest, ARemovedClipIsDestroyedOnlyAfterTheHandlerThatRemovedItReturns) {
    Clip& room = addToStage("Room");
    Clip* thing = room.child("onA");
    // A weak pointer watches the clip without keeping it alive. A shared one would hide both a
    // destruction that comes too early and one that never comes.
    std::weak_ptr<Clip> watch = thing->weak_from_this();
    bool finished = false;
    thing->on(Event::Down, "leave", [&] {
        room.gotoAndStop("b");  // removes this very clip
        EXPECT_FALSE(watch.expired()) << "still alive inside its own handler";
        // Removal has two stages: the parent link goes at once, the object itself only when the
        // turn ends. Handlers can tell by a null parent that their clip has left the tree.
        EXPECT_EQ(thing->parent(), nullptr);
        thing->after(10, [] { ADD_FAILURE() << "a timer of a removed clip must not run"; });
        finished = true;
    });
    tap(thing->stageBounds().centre());
    EXPECT_TRUE(finished);
    EXPECT_TRUE(watch.expired()) << "destroyed once the turn is over";
    // Goes past the 10 ms of the timer started inside the handler, which would fail the test if it
    // ran.
    runtime->advance(100);
}

// Paths start below the stage, whose own name is left out, and a missing step gives null instead
// of an error.
TEST_F(TimelineTest, CompositeNamesAndPaths) {
    Clip& room = addToStage("Room");
    EXPECT_EQ(runtime->stage().find("root.wide"), room.child("wide"));
    EXPECT_EQ(room.find("wide.nothing"), nullptr);
    EXPECT_EQ(room.child("wide")->path(), "root.wide");
}

// A clip put under itself or under one of its descendants is refused with the loop named, and the tree
// stays as it was.
TEST_F(TimelineTest, AClipCannotBecomeItsOwnChildOrTheChildOfItsDescendant) {
    expectErrors = true;
    Clip& room = addToStage("Room");
    Clip& wide = *room.child("wide");
    // Builds root.wide.deep.deeper, so the cases can try a clip under itself, under its child and
    // under a descendant three levels down.
    Clip& deep = wide.addChild(runtime->create("Thing", "deep"));
    Clip& deeper = deep.addChild(runtime->create("Thing", "deeper"));
    const struct {
        Clip& parent;
        Clip& child;
        const char* error;
    } cases[] = {
        {wide, wide, "root.wide: a clip cannot be its own child"},
        {deep, wide,
         "root.wide.deep: a clip cannot be a child of its own descendant (wide.deep.wide would loop)"},
        {deeper, room,
         "root.wide.deep.deeper: a clip cannot be a child of its own descendant (root.wide.deep.deeper.root "
         "would loop)"},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so the count of exactly one error belongs to that case alone.
        runtime->diagnostics().clear();
        c.parent.addChild(c.child.shared_from_this());
        ASSERT_EQ(runtime->diagnostics().errors().size(), 1u) << c.error;
        EXPECT_EQ(runtime->diagnostics().errors().front(), c.error);
    }
    // The refusal has to come before the child is detached from its old parent; otherwise a failed
    // addChild would already have changed these links.
    EXPECT_EQ(deeper.path(), "root.wide.deep.deeper");
    EXPECT_EQ(room.parent(), &runtime->stage());
    EXPECT_EQ(wide.parent(), &room);
}

}  // namespace
}  // namespace engine::test
