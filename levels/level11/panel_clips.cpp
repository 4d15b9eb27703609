// The clips inside level 11's inspection panels. They live as long as the room and keep their frames
// between openings.
#include "levels/level11/clips.h"

namespace levels::level11 {

using namespace room;

std::vector<NamedProp> panelClips() {
    return {
        // The lid shows the lock (frame 2); the lock, once solved, opens the box on frame 3.
        {"kui80_4207", {{ClueToggle{1, "boxx1", {}, "ph2", {toFrame(2)}}, PickupClip{3, {"object2"}, true}}}},
        // Runs on from its first frame to the one that offers item 6.
        {"Symbol24copy2_4216", {{OnFrame{2, {stop()}}, PickupClip{2, {"object6"}, true}}, true}},
        {"u_4218", {{ClueToggle{1, "bbox", {}, "ph3", {toFrame(2)}}, PickupClip{2, {"object7"}, true}}}},
        {"mjk_4221", {{ClueToggle{1, "clues", {}, "ph4", {toFrame(2)}}}}},
        // The rods panel is itself a clip: its target takes item 4, which lifts the rods.
        {"kyi_4223", {{UseTarget{1, {"hitobj2"}}}, true}},
        {"Symbol32copy4_4224", {{UseTarget{2, {"hitobj3"}}, PickupClip{3, {"object9"}, true}}}},
        {"hth_4229", {{ClueToggle{1, "letter", {}, "ph8", {toFrame(2)}}, PickupClip{2, {"object12"}, true}}}},
        {"rstdgb_4233", {{ClueToggle{1, "white", {}, "ph9", {toFrame(2)}}}}},
        {"hgtr_4236",
         {{ClueToggle{1, "bulbbox", {}, "ph10", {toFrame(2)}}, PickupClip{3, {"object14"}, true}}}},
    };
}

}  // namespace levels::level11
