// The word search: a grid of letter cells in which six words hide among decoys. The player taps a word's
// letters in order, one word at a time; any tap that does not fit wipes everything found so far.
#pragma once

#include <array>
#include <functional>

#include "widgets/widget.h"

namespace widgets {

class WordSearch final : public Widget {
  public:
    WordSearch(const engine::ClipInit& init, const WidgetContext& context);

  private:
    // Calls `fn` for every cell with the cell's word and letter (a decoy has no word).
    void eachCell(const std::function<void(engine::Clip&, std::optional<std::size_t>, int)>& fn) const;
    void press(std::size_t word, int letter);
    void reset();
    std::array<int, 6> found_{};  // letters found per word
};

}  // namespace widgets
