// What the art paints for a display tree: raised or flat by what takes a press now, where captions go,
// and the colour of every text on what lies under it.
#include "platform/art/painting.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime.h"

namespace {

using namespace platform::art;
using engine::Rect;

// Hotspot has neither shape nor caption, so whatever is painted for it comes from its being
// pressable. Icon has no caption, but its part has one. Lamp has a caption for each frame and does
// not play by itself, so its picture changes only when a test changes it.
constexpr const char* kScene = R"({
  "stage": { "width": 800, "height": 600, "frameRate": 24, "color": "#202028" },
  "symbols": {
    "Panel": { "look": { "shape": "rect", "color": "#506070", "width": 300, "height": 200, "caption": "Panel" },
               "children": [ { "name": "note", "symbol": "Note", "x": 20, "y": 60 },
                             { "name": "label", "symbol": "Label", "x": 20, "y": 130 } ] },
    "Boxed": { "look": { "shape": "rect", "color": "#506070", "width": 300, "height": 200, "caption": "Boxed",
                         "captionBox": [0, 210, 300, 30] },
               "children": [ { "name": "note", "symbol": "Note", "x": 20, "y": 10 } ] },
    "Note": { "look": { "shape": "rect", "color": "#f0f0e0", "width": 200, "height": 50, "caption": "1 3 2 4" } },
    "Label": { "look": { "shape": "none", "width": 200, "height": 40, "caption": "On the panel" } },
    "Button": { "look": { "shape": "rect", "color": "#282830", "width": 100, "height": 40, "caption": "Go" } },
    "Hotspot": { "look": { "shape": "none", "width": 100, "height": 40 } },
    "Given": { "look": { "shape": "rect", "color": "#282830", "width": 100, "height": 40, "caption": "x",
                         "textColor": "#ff8000" } },
    "Pale": { "look": { "shape": "rect", "color": "#d8d0a0", "width": 100, "height": 40, "caption": "x",
                        "textColor": "#f0f0e0" } },
    "Field": { "look": { "shape": "rect", "color": "#202838", "width": 200, "height": 70, "textField": true,
                         "text": "" } },
    "Icon": { "look": { "shape": "rect", "color": "#506070", "width": 80, "height": 80 },
              "children": [ { "name": "part", "symbol": "Label", "x": 0, "y": 0 } ] },
    "Lamp": { "frames": 2, "autoplay": false,
              "look": { "shape": "ellipse", "color": "#a0a020", "width": 60, "height": 60,
                        "captions": { "1": "Off", "2": "On" } } }
  }
})";

// Each question put to this fixture paints the stage again, so a test may change a clip and ask at
// once. The price is that answers from an earlier question do not outlast the next one.
class Painted : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::LoadResult r = engine::parseSceneFile("painting.json", kScene, library_);
        library_.validate(r.errors);
        ASSERT_TRUE(r.ok()) << r.errors.front();
        runtime_ = std::make_unique<engine::Runtime>(library_);
    }

    engine::Clip& add(const std::string& symbol, const std::string& name, double x = 0, double y = 0) {
        auto clip = runtime_->create(symbol, name);
        engine::Clip& raw = *clip;
        raw.setPosition(x, y);
        runtime_->turn([&] { runtime_->stage().addChild(std::move(clip)); });
        return raw;
    }
    // The listener does nothing; that it is registered is what makes the clip take a press. Its
    // id, "press", is the one a test passes to off() to unwire it.
    static void pressable(engine::Clip& c) {
        c.on(engine::Event::Down, "press", [] {});
    }

    // Returns the fixture's one painting, which the next call overwrites. Copy it to compare two
    // moments.
    const Painting& painted() {
        paint(*runtime_, painting_);
        return painting_;
    }
    // Collects the paints of kind T that belong to the clip itself, leaving out those of its
    // children. The pointers lead into `painting_`, so use them before anything paints again.
    template <class T>
    std::vector<const T*> of(const engine::Clip& clip) {
        std::vector<const T*> out;
        for (const Paint& p : painted().items)
            if (const auto* t = std::get_if<T>(&p); t && t->clip == &clip) out.push_back(t);
        return out;
    }
    // Expects exactly one text. With none, the test is marked failed and an empty paint is
    // returned, so the caller can carry on without reading past an empty list. The reference is
    // good only until the next paint.
    const TextPaint& caption(const engine::Clip& clip) {
        auto texts = of<TextPaint>(clip);
        EXPECT_EQ(texts.size(), 1u) << clip.path();
        static const TextPaint none;
        return texts.empty() ? none : *texts.front();
    }

    engine::SceneLibrary library_;
    std::unique_ptr<engine::Runtime> runtime_;
    Painting painting_;
};

TEST_F(Painted, AHolderShowsItsCaptionInABandAlongItsTopOrInItsCaptionBox) {
    engine::Clip& panel = add("Panel", "panel");
    // The panel holds other clips, so its caption keeps to a band 28 high at the top, clear of
    // them. The note holds none and uses its full 200 x 50.
    EXPECT_EQ(caption(panel).box, (Rect{0, 0, 300, 28}));
    EXPECT_EQ(caption(*panel.child("note")).box, (Rect{0, 0, 200, 50})) << "what holds nothing: its middle";
    engine::Clip& boxed = add("Boxed", "boxed");
    // Boxed holds a note too, but a caption box given by the art takes the place of the band.
    EXPECT_EQ(caption(boxed).box, (Rect{0, 210, 300, 30}));
}

TEST_F(Painted, WhatTakesAPressNowIsRaisedAndWhatTakesNoneIsFlat) {
    engine::Clip& button = add("Button", "button");
    engine::Clip& hotspot = add("Hotspot", "hotspot");
    // An empty optional means that no shape was painted at all, which is different from a shape
    // painted flat.
    auto relief = [&](const engine::Clip& c) {
        auto shapes = of<ShapePaint>(c);
        return shapes.empty() ? std::optional<Relief>() : shapes.front()->relief;
    };
    EXPECT_EQ(relief(button), Relief::Flat);
    EXPECT_FALSE(relief(hotspot)) << "an area with no shape that takes no press draws nothing";

    pressable(button);
    pressable(hotspot);
    EXPECT_EQ(relief(button), Relief::Raised);
    // With no shape of its own to raise, a pressable area is shown by an outline.
    EXPECT_EQ(relief(hotspot), Relief::Outline);

    // The listener stays registered here, so being wired is not enough: the clip must also be open
    // to hits.
    button.mouseEnabled = false;
    EXPECT_EQ(relief(button), Relief::Flat) << "a clip presses cannot hit takes none";
    button.mouseEnabled = true;
    button.off(engine::Event::Down, "press");
    EXPECT_EQ(relief(button), Relief::Flat) << "as the game unwires it";
}

TEST_F(Painted, TheCaptionOfWhatTakesNoPressOrIsDimmedIsMutedYetReadable) {
    engine::Clip& button = add("Button", "button");
    // Measured before the button is wired, as the muted case; both numbers are against the
    // button's own fill, 0x282830.
    const double flat = contrastRatio(caption(button).colour, 0x282830);
    pressable(button);
    const double raised = contrastRatio(caption(button).colour, 0x282830);
    EXPECT_GE(flat, kReadableContrast);
    EXPECT_LT(flat, raised - 3);
    button.alpha = 0.5;  // the game dims it
    const TextPaint& dimmed = caption(button);
    // At half alpha the fill is no longer the button's own: 0x282830 laid over the stage's
    // 0x202028 gives 0x24242C. The contrast is therefore taken against the fill recorded with the
    // text.
    EXPECT_GE(contrastRatio(dimmed.colour, dimmed.fill), kReadableContrast) << "words are drawn whole";
    EXPECT_LT(contrastRatio(dimmed.colour, dimmed.fill), raised - 3);
}

TEST_F(Painted, EveryTextReadsOnWhatLiesUnderIt) {
    engine::Clip& panel = add("Panel", "panel", 100, 100);
    // `note` is read in full before the next caption() call, which paints again.
    const TextPaint& note = caption(*panel.child("note"));
    EXPECT_EQ(note.fill, 0xF0F0E0u);
    EXPECT_GE(contrastRatio(note.colour, note.fill), kReadableContrast) << "no longer white on cream";
    const TextPaint& label = caption(*panel.child("label"));
    EXPECT_EQ(label.fill, 0x506070u) << "a look without a shape shows its parent's fill";
    EXPECT_GE(contrastRatio(label.colour, label.fill), kReadableContrast);

    panel.alpha = 0.5;
    // Halfway between the panel's 0x506070 and the stage's 0x202028 is 0x38404C.
    EXPECT_EQ(caption(panel).fill, blend(0x506070, 0x202028, 0.5)) << "a translucent fill over the stage";
}

TEST_F(Painted, AColourTheArtGivesStaysWhenItReadsAndIsReplacedWhenItDoesNot) {
    // Muting applies to colours the painter picks; one the art gives is kept as it is if it reads
    // on the fill.
    EXPECT_EQ(caption(add("Given", "given")).colour, 0xFF8000u) << "even where it takes no press";
    // The given 0xF0F0E0 on 0xD8D0A0 comes to about 1.36:1, so it cannot stay.
    const TextPaint& pale = caption(add("Pale", "pale"));
    EXPECT_NE(pale.colour, 0xF0F0E0u);
    EXPECT_GE(contrastRatio(pale.colour, 0xD8D0A0), kReadableContrast);
}

TEST_F(Painted, ATextFieldWithNoTextDrawsNothing) {
    engine::Clip& field = add("Field", "time_txt");
    // Not even the field's coloured background is painted while its text is empty; setting a text
    // brings back both.
    EXPECT_TRUE(of<ShapePaint>(field).empty());
    EXPECT_TRUE(of<TextPaint>(field).empty());
    field.setText("12:00");
    EXPECT_EQ(of<ShapePaint>(field).size(), 1u);
    ASSERT_EQ(of<TextPaint>(field).size(), 1u);
    EXPECT_FALSE(of<TextPaint>(field).front()->centred);
}

TEST_F(Painted, EveryPressableClipShowsACaption) {
    engine::Clip& door = add("Button", "door");
    engine::Clip& box = add("Hotspot", "box_hs");
    // The same clip is asked about in three states: not wired, wired, and wired but closed to
    // hits. Only the second falls back to the clip's name.
    EXPECT_EQ(shownCaption(door), "Go");
    EXPECT_EQ(shownCaption(box), "") << "nothing to press, nothing to read";
    pressable(box);
    EXPECT_EQ(shownCaption(box), "box_hs") << "pressable without a caption: its name";
    box.mouseEnabled = false;
    EXPECT_EQ(shownCaption(box), "") << "cannot be hit, so cannot be pressed";
    engine::Clip& icon = add("Icon", "obj2");
    pressable(icon);
    // The name is a last resort: a caption on a child already tells the player what the clip is,
    // so none is added.
    EXPECT_EQ(shownCaption(icon), "") << "labelled by its part";
    engine::Clip& hand = add("Hotspot", "hand_btn");
    hand.handCursor = true;
    EXPECT_EQ(shownCaption(hand), "") << "the hand alone takes no press";
}

TEST_F(Painted, APressReachesTheListenersOfWhatHoldsTheClipHit) {
    engine::Clip& panel = add("Panel", "panel");
    engine::Clip& note = *panel.child("note");
    // The note never gets a listener of its own. The answer changes when the panel around it gets
    // one, so the search climbs from the clip hit through its parents.
    EXPECT_FALSE(pressReachesListener(&note));
    pressable(panel);
    EXPECT_TRUE(pressReachesListener(&note));
    EXPECT_FALSE(pressReachesListener(nullptr));
}

// The window draws a new frame only when the painting differs from the last one, so every change a
// player could see must make it differ, and a stage left alone must not.
TEST_F(Painted, AStillStagePaintsTheSamePictureAndEveryVisibleChangeAnother) {
    struct Case {
        const char* what;
        std::function<void(engine::Clip& panel, engine::Clip& lamp, engine::Clip& field)> change;
    };
    const engine::Glow glow{0xFFFF00, 1, 8, 8, 2, 1};
    const std::vector<Case> cases = {
        {"moved", [](auto& panel, auto&, auto&) { panel.x += 1; }},
        {"a part moved", [](auto& panel, auto&, auto&) { panel.child("note")->y += 1; }},
        {"scaled", [](auto&, auto& lamp, auto&) { lamp.scaleX = 1.5; }},
        {"turned", [](auto&, auto& lamp, auto&) { lamp.rotation = 10; }},
        {"hidden", [](auto&, auto& lamp, auto&) { lamp.visible = false; }},
        {"faded", [](auto& panel, auto&, auto&) { panel.alpha = 0.5; }},
        {"another frame", [](auto&, auto& lamp, auto&) { lamp.gotoAndStop(2); }},
        {"text set", [](auto&, auto&, auto& field) { field.setText("12:00"); }},
        {"takes a press", [](auto&, auto& lamp, auto&) { pressable(lamp); }},
        {"glows", [&](auto&, auto& lamp, auto&) { lamp.glow = glow; }},
        {"a glow fades", [&](auto& panel, auto&, auto&) { panel.glow->alpha = 0.5; }},
        {"a glow grows", [&](auto& panel, auto&, auto&) { panel.glow->blurX = 12; }},
        {"gone", [](auto& panel, auto&, auto&) { panel.removeFromParent(); }},
    };
    for (const Case& c : cases) {
        engine::Clip& panel = add("Panel", "panel", 100, 100);
        // The panel glows from the start, so the cases that fade or grow a glow have one to alter;
        // the lamp has none, so that gaining one is a change.
        panel.glow = glow;
        engine::Clip& lamp = add("Lamp", "lamp", 500, 100);
        engine::Clip& field = add("Field", "field", 500, 300);
        // A copy, not a reference: painted() hands out the same object each time, and a reference
        // would be compared with itself.
        const Painting before = painted();
        EXPECT_EQ(painted(), before) << c.what << ": nothing changed";
        // A second is 24 frames at the stage's rate, enough for anything that plays by itself to
        // show.
        runtime_->advance(1000);
        EXPECT_EQ(painted(), before) << c.what << ": time passed over a still stage";
        // Held here, so that a change that takes one off the stage does not destroy it under the test.
        const std::vector<std::shared_ptr<engine::Clip>> held = {
            panel.shared_from_this(), lamp.shared_from_this(), field.shared_from_this()};
        runtime_->turn([&] { c.change(panel, lamp, field); });
        EXPECT_NE(painted(), before) << c.what;
        // Clears the stage for the next case, which adds its own three clips under the same names.
        // In the "gone" case the panel has already left, hence the test for a parent.
        runtime_->turn([&] {
            for (const auto& clip : held)
                if (clip->parent()) clip->removeFromParent();
        });
    }
}

TEST(DrawnAlpha, ClampedAsDrawnAndMultipliedDownTheTree) {
    // An alpha of 7 counts as 1, leaving the 0.5 from above as it is; -1 counts as 0.
    EXPECT_EQ(drawnAlpha(0.5, 7), 0.5);
    EXPECT_EQ(drawnAlpha(0.5, 0.5), 0.25);
    EXPECT_EQ(drawnAlpha(1, -1), 0);
}

}  // namespace
