// The clips inside level 13's inspection panels and the icon of item 9. They live as long as the room
// and keep their frames between openings.
#include "levels/level10/clips.h"
#include "levels/level13/clips.h"

namespace levels::level13 {

using namespace room;

std::vector<NamedProp> panelClips() {
    return {
        {"ty_4036", {{ClueToggle{1, "flpot", {}, "ph1", {toFrame(2)}}, PickupClip{2, {"object3"}, true}}}},
        // The box shows the count puzzle (frame 2); solved, it opens on frame 3.
        {"u6u_4049",
         {{ClueToggle{1, "box", {}, "ph5", {toFrame(2)}}, PickupClip{3, {"object10"}, true},
           PickupClip{3, {"wheels6"}, true, "addfun1"}}}},
        // Level 10's colour-chart clue in what it does, on a card that reads only the count.
        {"L13CountCard", level10::chartClue().spec},
        {"ghjk_4043", {{ClueToggle{1, "sclue", {}, "ph3", {toFrame(2)}}}}},
        {"u7_4046", {{ClueToggle{1, "arrowclue", {}, "ph4", {toFrame(2)}}}}},
        {"yu_4056", {{ClueToggle{1, "colorclue", {}, "ph6", {toFrame(2)}}}}},
        // The icon of item 9 shows the open box with whatever is left in it.
        {"ki8_4019",
         {{RestoreClip{2, {"object10"}, {{when("k6"), {hide("wheels6")}}}, false},
           RestoreClip{3, {"object10"}, {{when("k6"), {hide("wheels6")}}}, false},
           OnFrame{3, {toFrame(2)}}}}},
    };
}

}  // namespace levels::level13
