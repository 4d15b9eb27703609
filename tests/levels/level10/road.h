// The one road through level 10, step by step, so that a test can play the level up to the point it
// looks at. Each step starts and ends on a view the player can leave.
#pragma once

#include "tests/levels/level10/level10_fixture.h"

namespace levels::level10::test {

class Level10Road : public Level10Test {
  public:
    enum Step {
        Sofa = 1,    // items 1 and 2
        HousePhoto,  // item 1 placed, red button 1, the house puzzle solved
        BarnPhoto,   // item 2 placed, red button 2, the barn puzzle solved, items 5 to 8 taken
        Colours,     // the chart read, the four balls on their stands, items 9 and 10 taken
        Stars,       // the colour puzzle solved, the star chart played
        Cat,         // item 10 in the basket, the cat game won, item 11 taken
        Pot,         // item 11 in the pot, three turns of the wheel, items 12 and 4 taken
        Cups,        // item 12 in the cups, item 13 taken and planted
        Box,         // the box opened, its lock solved, item 14 taken
        Envelope,    // item 15 taken from the envelope
        Note,        // the corner joined to the note
        Door,        // the door lock solved: the level ends
    };

  protected:
    void playStep(Step step);
    // Starts the level and plays every step up to and including `last`.
    void playTo(Step last);
};

}  // namespace levels::level10::test
