// Swap tiles: the player picks one tile and then another, and the two exchange their pictures; the board
// opens when every tile shows its target picture and the room's gates hold. Most boards start shuffled;
// `puzzlecarrow` starts in order and takes only one fixed run of four exchanges.
#pragma once

#include <optional>

#include "widgets/widget.h"

namespace widgets {

class SwapTiles : public Widget {
  public:
    SwapTiles(const engine::ClipInit& init, const WidgetContext& context);

  protected:
    // The pictures the tiles show when the board starts, tile by tile.
    virtual std::vector<int> startPictures() const;
    // After each exchange of tiles j and k (j may equal k).
    virtual void exchanged(int, int) {}
    virtual bool extraTest() const { return true; }
    void showStartPictures();

  private:
    void press(int k);
    std::optional<int> pick_;  // the first pick's tile
};

// `puzzlecarrow`: the exchanges must come in one order from the start arrangement; any other exchange puts
// the board back to its start.
class ArrowSwapTiles final : public SwapTiles {
  public:
    using SwapTiles::SwapTiles;

  private:
    std::vector<int> startPictures() const override;
    void exchanged(int j, int k) override;
    bool extraTest() const override { return exchanges_ == 4; }
    int exchanges_ = 0;
};

}  // namespace widgets
