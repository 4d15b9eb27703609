// escLevel6, the room of level 6: a generation-5 room built from its declaration, with the control that is
// its own: the four-digit keypad of "zoom39".
#pragma once

#include "engine/clip.h"
#include "room/room.h"

namespace levels::level06 {

class escLevel6 : public room::Room {
  public:
    explicit escLevel6(const engine::ClipInit& init);

    // A digit key s0 .. s9 (mfun): types its digit while the display holds fewer than ten presses, then
    // opens the phone when the display reads the code and the clue has been seen.
    void mfun(engine::Clip& key);
    // The clear key (clrfun).
    void clrfun();
    // Key presses since the keypad was entered or cleared (ccnt).
    int ccnt() const { return ccnt_; }

  protected:
    void viewEntered(const room::View& view) override;

  private:
    void wireKeypad();

    int ccnt_ = 0;
};

}  // namespace levels::level06
