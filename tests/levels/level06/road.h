// The one road through level 6, step by step, so that a test can play the level up to the point it looks
// at. Each step starts and ends on a view the player can leave.
#pragma once

#include "tests/levels/level06/level06_fixture.h"

namespace levels::level06::test {

class Level6Road : public Level6Test {
  public:
    enum Step {
        Drawer = 1,  // the calendar read, the drawer's dials: item 2
        ToyCar,      // the colour chart read, the toy car's dials: item 3
        Lorry,       // the fridge note read, the lorry's dials: item 4
        Card,        // the word search: item 1
        BeeParts,    // items 5 to 8
        Bee,         // the four bee uses, item 9
        BoxParts,    // item 1's panel: the lid tried, items 2, 9, 3 and 4 in their places
        BoxThings,   // the lid lifted, items 10 to 20 taken, the panel closed: item 1 leaves
        Robot,       // item 10 in the robot, its walk, item 21
        Hen,         // item 21 to the rooster, the hens' flutter, item 22
        ToolBox,     // item 22 on the tool box: items 23 to 31
        Pieces,      // items 32 to 39
        Notes,       // the note in item 23's panel and the card in item 39's read
        Picture,     // the finished picture seen in "zoom20"
        Board,       // the 25 pieces on the board, item 40
        Tin,         // the tin's dials in item 40's panel, item 41 taken, the panel closed
        Keypad,      // the phone's code: item 39 leaves
        Phone,       // item 41 in the phone, its lock's chain back to "zoom37"
    };

  protected:
    void playStep(Step step);
    // Starts the level and plays every step up to and including `last`.
    void playTo(Step last);
    // The board's 25 pieces, each on its own place.
    void fillBoard();
};

}  // namespace levels::level06::test
