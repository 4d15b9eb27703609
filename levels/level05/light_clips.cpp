// The clips that follow the lights, placed among level 5's light-state children (the scene file's note
// says which child carries which): the glows that lift the overlay in the dark and show a glowing child,
// the symbol that leads to the clue view, the yellow clue, a second switch and the overlay's opacity.
#include "engine/clip.h"
#include "levels/level05/clips.h"
#include "room/room.h"

namespace levels::level05 {

using namespace room;

std::vector<NamedProp> lightClips() {
    return {
        {"Symbol4copy12_2747",
         {{RestoreClip{2,
                       {},
                       {{when("gap2"), {hideInRoom("dark"), childTo("oo", 8)}},
                        {when("gap22"), {childTo("oo", 9)}}}}}}},
        {"fdsg_2635",
         {{RestoreClip{2,
                       {},
                       {{when("gap2"), {hideInRoom("dark"), childTo("tour", 8)}},
                        {when({"gap22", "gap17", "use2"}), {childTo("tour", 9)}}}}}}},
        {"cfdsfdsfgmjl_2757", {{ClueToggle{2, "tch", when("gap2"), "", {childTo("tour", 7)}}}}},
        {"bhfgh_2758", {{ClueToggle{8, "coin", {}, "gap4", {jump("zoom15")}}}}},
        {"fdsfdsf_2761", {{FrameFlag{2, "gap17"}}}},
        // A second way to put the light on once the clue is seen; the switch's own flag stays as it is.
        {"cxzcfdf_2740",
         {{ClueToggle{2, "sww", when({"gap17", "use2"}), "gap22", {hideInRoom("dark"), toFrame(3)}}}}},
        {"_lkjhghgf_2743",
         {{OnFrame{2, {propAlpha("dark", 1)}}, OnFrame{3, {toFrame(1), propAlpha("dark", 0)}}}}},
    };
}

}  // namespace levels::level05
