// escLevel2, the room of level 2: a generation-2 room whose item uses live in its scene clips. The room
// keeps the held flags, carries out the clips' consume requests in their fixed order, gathers the stars
// into item 1 and runs the star and toy checks.
#pragma once

#include <string>

#include "engine/clip.h"
#include "room/room.h"

namespace levels::level02 {

class escLevel2 : public room::Room {
  public:
    explicit escLevel2(const engine::ClipInit& init);

    // The selection of item 1 to 16 (inventobj1func .. inventobj16func) in its variant.
    void selectItem(int item) override;
    // Carries out every raised consume request, in the fixed order (moveinventory).
    void moveinventory();
    // A found star joins item 1 (starfun): the first takes the first free slot, later ones item 1's own.
    void starfun();
    // All six star slots filled: the cabinet opens (starcolfun). Acts once.
    void starcolfun();
    // All six toy holes filled: back to the shelf, drawer one opens (toyfunhole). Acts once.
    void toyfunhole();
    // Item 1's caption while it is pressed (textZoomInFunc, textZoomOutFunc).
    void textZoomInFunc();
    void textZoomOutFunc();
    // The item selected last, or 0 (dummyObjMc).
    int dummyObjMc() const { return dummyObjMc_; }
    // Back to a wall from a close-up or the other wall (backbutton1, backbutton2, backfunc, prefunc): the
    // held flags are cleared and the last selection is undimmed first.
    void backTo(const std::string& wall);

  protected:
    void viewEntered(const room::View& view) override;
    // moveinventory, starfun, starcolfun, toyfunhole, and the wall switches backfunc and prefunc.
    bool callOwn(std::string_view name, std::span<const int> args) override;

  private:
    void bindBackButton(const std::string& wall);
    void bindItemOne();
    void bindItemsOnPress();
    void gluefunc();

    int dummyObjMc_ = 0;
    bool itemOneBound_ = false;
};

}  // namespace levels::level02
