// What the placeholder art paints, in order from the bottom, decided from the display tree without SDL:
// each clip's shape, raised when it takes a press now and flat when it takes none; glows; captions, in
// a band along the top of a clip that holds others and in the middle of any other; text fields, empty
// ones not at all. Words are drawn whole, in a colour readable on what lies under them, even on art the
// game shows translucent (a dimmed held item, a page arrow that is off); the caption of what takes no
// press, or is dimmed, is muted. The window and the off-screen pictures draw this list, and the look
// checks read it, so what is checked is what is drawn.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/clip.h"
#include "engine/runtime.h"
#include "platform/art/contrast.h"

namespace platform::art {

enum class Relief {
    Flat,     // takes no press: the fill only
    Raised,   // takes a press: lit and shadowed edges
    Outline,  // takes a press but has no shape of its own: an edge around its area
};

struct ShapePaint {
    const engine::Clip* clip = nullptr;
    engine::Transform toStage;  // from the clip's own coordinates
    engine::Rect rect;          // in the clip's own coordinates
    engine::Shape shape = engine::Shape::Rect;
    Rgb colour = 0;
    double alpha = 1;
    Relief relief = Relief::Flat;
    bool operator==(const ShapePaint&) const = default;
};

// All a glow is drawn from, so that two paintings that compare equal show the same picture.
struct GlowPaint {
    const engine::Clip* clip = nullptr;
    engine::Glow glow;
    double alpha = 1;           // the clip's drawn opacity
    engine::Transform toStage;  // from the clip's own coordinates
    engine::Rect rect;          // the clip's own area; empty for a clip drawn only by its children
    engine::Shape shape = engine::Shape::Rect;
    engine::Rect bounds;  // on the stage, around its children too
    bool operator==(const GlowPaint&) const = default;
};

struct TextPaint {
    const engine::Clip* clip = nullptr;
    engine::Transform toStage;
    engine::Rect box;  // where the text is laid, in the clip's own coordinates; wrapped to its width
    std::string text;
    double fontSize = 16;
    bool centred = true;    // in the box; else from its top-left corner
    bool caption = true;    // else a text field's text
    Rgb colour = 0xFFFFFF;  // opaque
    Rgb fill = 0;           // what lies under the box's centre
    bool operator==(const TextPaint&) const = default;
};

using Paint = std::variant<ShapePaint, GlowPaint, TextPaint>;

struct Painting {
    Rgb background = 0;  // the stage's colour
    engine::Rect stage;
    std::vector<Paint> items;  // bottom to top
    // The same picture: what lets the window skip drawing a stage that did not change.
    bool operator==(const Painting&) const = default;
};

// The whole stage as it stands; `out` is reused.
void paint(engine::Runtime& runtime, Painting& out);

// The clip's own alpha within its parent's, each clamped to 0..1 as it is drawn.
double drawnAlpha(double parentAlpha, double alpha);

// The clip takes a press now: something is listening on it for presses or releases.
bool takesPress(const engine::Clip& clip);
// A press on `hit` reaches a listener on its way up to the stage: where the pointer shows the hand.
bool pressReachesListener(const engine::Clip* hit);

// What the clip shows as its caption: the scene data's caption for its frame, or the instance name of a
// clip that takes a press and has none, nor any part of it, so every thing a player can press is
// labelled.
std::string shownCaption(const engine::Clip& clip);

// Where a clip's caption is laid, in its own coordinates (see engine::Look::captionArea).
engine::Rect captionBox(const engine::Clip& clip);

// The colour of what the items before `end` show at a stage point, over the stage's background.
Rgb fillAt(const Painting& painting, std::size_t end, engine::Point stagePoint);

}  // namespace platform::art
