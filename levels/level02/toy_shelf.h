// The toy shelf that guards the six toy holes: its frame shows which of its three toys are gone, a press
// takes a toy off, the space behind them leads closer once all three are gone, and it shows its drawers
// and holes from the room's flags. One class serves both views: the shelf whose toys react from the start
// ("s8") and the same shelf seen closer ("s9").
#pragma once

#include <string>

#include "room/prop_clip.h"

namespace levels::level02 {

class ToyShelf : public room::PropClip {
  public:
    enum class Kind { Working, CloseUp };
    ToyShelf(const engine::ClipInit& init, Kind kind);

    // The frame that shows the given toys gone (horse, pencil, dino).
    static int frameFor(bool horse, bool pencil, bool diano);

  private:
    void wireToys(int frame);
    void applyDrawers(int frame, room::Room& room);
    void showHoles(room::Room& room);
    void hittoyfunc();

    Kind kind_;
};

void registerToyShelves(engine::SymbolRegistry& symbols);

}  // namespace levels::level02
