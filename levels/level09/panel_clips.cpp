// The clips inside level 9's inspection panels. They live as long as the room and keep their frames
// between openings; the ones that animate raise the PanelBlocker while they play and lower it at their
// end, while their panel stays open.
#include "levels/level09/clips.h"

namespace levels::level09 {

using namespace room;

std::vector<NamedProp> panelClips() {
    return {
        // Item 4's panel itself: the seam takes the scissors, then item 6 is on offer.
        {"lol_3783", {{UseTarget{1, {"hitobj1"}}, PickupClip{2, {"sobj6_mc"}}}}},

        // Item 10's panel itself, and its jewel, which opens with item 13 and offers item 14.
        {"ip__3794", {{UseTarget{1, {"hitobj5"}}}}},
        {"mxc_3795",
         {{TimedSequence{.frame = 2, .ms = 300, .then = {toFrame(3)}},
           TimedSequence{.frame = 3, .ms = 300, .then = {toFrame(4)}}, PickupClip{4, {"sobj14_mc"}},
           OnFrame{4, {hideInRoom("panelStop_mc")}}}}},

        // Item 1's panel: three sockets in turn, then the last part, which offers item 20.
        {"ZXM_3805",
         {{UseTarget{1, {"hitobj9"}}, UseTarget{2, {"hitobj10"}}, UseTarget{3, {"hitobj11"}},
           OnFrame{4, {showInRoom("panelStop_mc")}},
           TimedSequence{.frame = 4, .ms = 300, .then = {toFrame(5)}},
           OnFrame{5, {hideInRoom("panelStop_mc")}}}}},
        {"DFG4_3809",
         {{OnFrame{1, {hideInRoom("panelStop_mc")}}, UseTarget{1, {"hitobj12"}},
           OnFrame{2, {showInRoom("panelStop_mc")}},
           TimedSequence{.frame = 2, .ms = 200, .then = {toFrame(11)}},
           TimedSequence{.frame = 11, .ms = 200, .then = {toFrame(12)}}, PickupClip{12, {"sobj20_mc"}},
           OnFrame{12, {hideInRoom("panelStop_mc")}}}}},

        // The phone's pad in item 12's panel: four digits after a clear or a reset, counted in the room's
        // cnlt; "7384" opens the phone once the shoe has been looked under. Frame 4 is the reset the
        // panel's close asks for.
        {"nmnm_3815",
         {{ClipPuzzle{.frame = 1,
                      .kind = ClipPuzzle::Kind::Keypad,
                      .controls = {"g1", "g2", "g3", "g4", "g5", "g6", "g7", "g8", "g9"},
                      .display = "swp_txt",
                      .code = "7384",
                      .gate = when("nu"),
                      .sets = "c9",
                      .then = {toFrame(2)},
                      .clearKey = "clr",
                      .counter = "cnlt"},
           TimedSequence{.frame = 2, .ms = 300, .then = {toFrame(3)}}, FrameFlag{3, "pho1"},
           OnFrame{4, {toFrame(1)}}}}},

        // The four-dial lock in item 11's panel, read from the open phone: 1 2 3 4.
        {"dyrt_3813",
         {{ClipPuzzle{.frame = 1,
                      .controls = {"g1", "g2", "g3", "g4"},
                      .solution = {1, 2, 3, 4},
                      .gate = when("pho1"),
                      .delay = 400,
                      .sets = "cluee",
                      .then = {hook("freefun1"), toFrame(2)}},
           TimedSequence{.frame = 2, .ms = 300, .then = {toFrame(3)}}, PickupClip{3, {"sobj13_mc"}}}}},
    };
}

}  // namespace levels::level09
