// The one road through level 5, step by step, so that a test can play the level up to the point it looks
// at. Each step ends on a view the player can leave.
#pragma once

#include "tests/levels/level05/level5_fixture.h"

namespace levels::level05::test {

class Level5Road : public Level5Test {
  public:
    enum Step {
        Clues = 1,  // the three clue views seen
        Drawer,     // the drawer's lock solved, item 1 taken
        Cup,        // the cup's lock solved, item 3 taken
        BoxPanel,   // item 1's lock solved, item 2 taken, item 1 gone
        TinPanel,   // item 3 in the tin, item 4 taken, item 2 gone
        Dark,       // lights off, item 4 on the stand, the symbol pressed, the yellow clue seen
        Light,      // lights on again
        Symbols,    // the symbol game solved: the number for the chest's lock
        Chest,      // the chest's lock and the picture strip solved, item 5 taken
        Shake,      // item 5 on deck, the house shaken open, item 6 taken
        Hut,        // item 6 in the hut, the house opened, item 7 taken
        Track,      // item 7 on the track, item 8 taken
        Shelf,      // item 8 in the box, items 9 and 10 taken
        Car,        // item 10 in the garage, the car's ride
        Hole,       // item 9 in the hole, the four buttons, item 11 taken
        Door,       // item 11 in the door lock: the level ends
    };

  protected:
    void playStep(Step step);
    // Starts the level and plays every step up to and including `last`.
    void playTo(Step last);
};

}  // namespace levels::level05::test
