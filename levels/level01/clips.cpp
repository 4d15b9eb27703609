// Level 1's scene clips, one declaration per clip class: what each frame offers, animates, restores or
// ends. The rules and locks of the room send them to these frames.
#include "levels/level01/clips.h"

namespace levels::level01 {

using namespace room;

namespace {

PropSpec spec(std::vector<Behaviour> behaviours) { return {.behaviours = std::move(behaviours)}; }

// An animation the room starts by sending it to `from`: it plays on by itself and rests on `to`.
OnFrame playsOn(int from) { return {from, {play()}}; }
OnFrame restsOn(int to) { return {to, {stop()}}; }

PropSpec horse() {
    return spec({playsOn(2), restsOn(11), playsOn(12), restsOn(21),
                 // The green crayon goes 300 ms after the second step, once for the life of the room.
                 OnFrame{21, {onlyIf(when("d19"), {hide("greenCryon")})}},
                 TimedSequence{21, 300, {onlyIf(unless("d19"), {set("d19"), hide("greenCryon")})}},
                 playsOn(22), restsOn(33), PickupClip{33, {"thing15"}}});
}

PropSpec flowerVase() {
    // Watering takes 1.2 s, under the room's blocker from the first frame to the last.
    return spec({TimedSequence{2, 300, {toFrame(3)}, true}, TimedSequence{3, 300, {toFrame(4)}},
                 TimedSequence{4, 300, {toFrame(5)}}, TimedSequence{5, 300, {toFrame(6)}},
                 OnFrame{6, {hideBlocker()}}, PickupClip{6, {"thing12"}}});
}

PropSpec door() {
    // The blocker goes up as soon as the key turns, so nothing can be pressed until the level ends; the
    // wait before the end is kept by the room, so the end comes exactly once in any case.
    return spec({OnFrame{2, {hideInRoom("gnd2"), showBlocker()}}, OnFrame{3, {hideInRoom("gnd2")}},
                 LevelEndClip{.frame = 3, .leadInFrame = 2, .leadInMs = 300}});
}

}  // namespace

std::vector<NamedProp> allClips() {
    return {
        // The panels of the shape bin and of the teddy: their targets take items from the bar.
        {"Symbol26copy4_1992",
         spec({UseTarget{1,
                         {"shapeBin.pentagon", "shapeBin.square", "shapeBin.triangle", "shapeBin.circle"}}})},
        {"Symbol26copy_1989", spec({UseTarget{1, {"teddy"}}})},
        {"jhetjrcopy_1955", spec({PickupClip{3, {"thing16"}}})},
        // Things inside the panels are hidden by their pick-up for good: the panels live with the room.
        {"eheah_1859", spec({TimedSequence{2, 200, {toFrame(3)}}, PickupClip{3, {"thing9"}, false}})},
        {"dsfrdxsrh_1991", spec({PickupClip{2, {"thing11"}, false}})},
        // The star light's three stars: gated by the poster of "zs10", before which no position opens it.
        {"yjtyjcopy_2002", spec({ClipPuzzle{.frame = 1,
                                            .controls = {"star1", "star2", "star3"},
                                            .solution = {4, 1, 3},
                                            .gate = when({"d20"}, {"d4"}),
                                            .sets = "d4",
                                            .then = {interAd(), toFrame(2)}},
                                 PickupClip{2, {"thing10"}}})},
        {"gfhf_1780", horse()},
        {"fnyjf_1823", spec({playsOn(2), restsOn(15), PickupClip{15, {"thing13"}}})},
        {"Symbol9_2016", flowerVase()},
        // The cupboard's five wheels.
        {"ffghry_2020", spec({ClipPuzzle{.frame = 1,
                                         .controls = {"n1", "n2", "n3", "n4", "n5"},
                                         .solution = {3, 2, 6, 5, 4},
                                         .gate = unless("d8"),
                                         .sets = "d8",
                                         .then = {interAd(), toFrame(2)}},
                              TimedSequence{2, 300, {toFrame(3)}}, PickupClip{3, {"thing14"}}})},
        {"fbhthfg_2030", spec({TimedSequence{3, 200, {toFrame(4)}}, PickupClip{4, {"thing7"}}})},
        {"fnggdcopy2_1855", spec({PickupClip{2, {"thing8"}}})},
        {"mngutyn_2038", door()},
        // The wall's twins: they only show what the close-ups have done.
        {"xcd_1808", spec({RestoreClip{2, {}, {{when("temp10"), {hide("triangleShape")}}}}})},
        {"yhfcr_1848", spec({RestoreClip{3, {"thing7"}}})},
        {"jghfgn_1874", spec({RestoreClip{3, {}, {{when("temp14"), {hide("pentagon")}}}}})},
        {"obj8copy2_1982", spec({TimedSequence{2, 200, {toFrame(3)}}})},
        {"inObj8", spec({TimedSequence{2, 200, {toFrame(3)}}})},
    };
}

}  // namespace levels::level01
