// The clips inside level 10's inspection panels. They live as long as the room and keep their frames
// between openings.
#include "levels/level10/clips.h"

namespace levels::level10 {

using namespace room;

NamedProp chartClue() { return {"gtry_4452", {{ClueToggle{1, "clues", {}, "ph2", {toFrame(2)}}}}}; }

std::vector<NamedProp> panelClips() {
    return {
        chartClue(),
        // The lid shows the lock (frame 2); the lock, once solved, opens the box on frame 3.
        {"ju8_4455", {{ClueToggle{1, "boxx1", {}, "ph8", {toFrame(2)}}, PickupClip{3, {"object14"}, true}}}},
        {"_7i_4463",
         {{ClueToggle{1, "hclue", {}, "ph9", {toFrame(2)}}, UseTarget{2, {"hitobj10"}},
           ClueToggle{3, "join1", {}, "ph11", {toFrame(4)}}}}},
        {"rt_4459", {{ClueToggle{1, "hclue1", {}, "ph10", {toFrame(2)}}, PickupClip{2, {"object15"}, true}}}},
    };
}

}  // namespace levels::level10
