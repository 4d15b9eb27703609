// escLevel3, the room of level 3: a generation-3 room whose beads and laces are picked up by kind into
// five stacks, whose four rods take the beads back one by one, and whose items show the stacks' counts
// in a caption while the pointer is over them.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "engine/clip.h"
#include "room/room.h"

namespace levels::level03 {

class escLevel3 : public room::Room {
  public:
    explicit escLevel3(const engine::ClipInit& init);

    // selectFun: also remembers the item as the one that glows (dummyObjMc).
    void selectItem(int item) override;
    // The item selected last, or 0.
    int dummyObjMc() const { return dummyObjMc_; }
    // Takes the glow off the item selected last; its slot keeps its glow.
    void unglowItem();
    // letGoOfItem: the held number cleared and the item's glow removed; its slot keeps its glow.
    // pressRodSpot (rod, frame): a press on the spot that frame `frame` of rod `rod` (an index of rods())
    // offers.
    bool callOwn(std::string_view name, std::span<const int> args) override;

    void pressRodSpot(std::size_t rod, int frame);

    // The hover caption of the stacks (zoomin_fun, zoomout_fun).
    void zoominFun(int item);
    void zoomoutFun(int item);

  protected:
    void viewEntered(const room::View& view) override;

  private:
    void wireHover();

    int dummyObjMc_ = 0;
    bool hoverWired_ = false;
};

}  // namespace levels::level03
