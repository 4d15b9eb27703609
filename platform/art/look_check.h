// What a player would find wrong with a painting of the stage: a caption or text that something painted
// above it covers, or a text that does not stand out enough from the fill it lies on. Whatever lies
// under a veil over the whole stage (a blocker behind an open dialog) is not meant to be read and is
// left out.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/art/painting.h"

namespace platform::art {

// A text as the renderer lays it, in its clip's own units: the size of the block laid in the text's box
// (centred in it, or from its top-left corner), and where the letters are within that block.
struct TextLayout {
    double width = 0;
    double height = 0;
    engine::Rect ink;  // relative to the block's top-left corner
};

// How a text comes out once laid: the renderer's fonts know.
class TextMeasure {
  public:
    virtual ~TextMeasure() = default;
    virtual TextLayout measure(const TextPaint& text) = 0;
};

// Where a text's letters land on the stage.
engine::Rect inkOnStage(const TextPaint& text, const TextLayout& layout);

// One line per problem, naming the text and its clip's path: a text covered by something painted
// above it, one with a word wider than its box (which the renderer breaks), one whose words leave its
// clip onto a neighbour, one that does not read on its fill. What moves now (`moving` and everything
// inside them: a panel sliding in, an item fading in) is passing and judged once it has arrived.
std::vector<std::string> checkPainting(const Painting& painting, TextMeasure& measure,
                                       const std::set<const engine::Clip*>& moving = {});

}  // namespace platform::art
