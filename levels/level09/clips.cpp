// The scene clips of level 9's views: the door, the props that a press or a use sends on (pillow, lamps,
// dust, rock, shoe, drawer, dress, cat, box, mat and its lock, pots), the tile board, the mirror on the
// room, the bag's dial lock, the phone pad's dead copy and the two clips that only hold items.
#include "levels/level09/clips.h"

namespace levels::level09 {

using namespace room;

std::vector<NamedProp> viewClips() {
    return {
        // The door: 300 ms to frame 3 and 300 ms to frame 4, timed on the room, so the level still ends
        // when "s20" is left on the way.
        {"dg56_3906", {{LevelEndClip{.frame = 4, .leadIns = {{2, 300}, {3, 300}}}}}},

        // The tile board, opened by the room once its six tiles are found.
        {"dstet_3850",
         {{TimedSequence{.frame = 2, .ms = 300, .then = {toFrame(3)}}, FrameFlag{3, "mirror"},
           PickupClip{3, {"sobj3_mc"}}}}},
        {"yi79_3688", {{FrameFlag{3, "mirror"}, PickupClip{3, {"sobj3_mc"}}}}},

        // The mat: lifted by a press (the room sends it to frame 5), it shows its lock and target.
        {"rte_3899",
         {{FrameFlag{5, "mat"}, UseTarget{5, {"hitobj3"}},
           OnFrame{5, {onlyIf(when("h15"), {hide("hitobj3")})}}}}},
        {"vxfs_3900",
         {{TimedSequence{.frame = 3, .ms = 300, .then = {toFrame(4)}},
           TimedSequence{.frame = 4, .ms = 300, .then = {toFrame(5)}}, FrameFlag{5, "pomx1"},
           PickupClip{5, {"sobj18_mc"}}}}},
        {"cv_3601", {{FrameFlag{5, "mat"}}}},
        // On the open mat's frame 6: item 18 for a player who left "s17" before taking it.
        {"YUIZCcopy_3609", {{PickupClip{1, {"sobj18_mc"}}}}},

        {"dstggrt_3588",
         {{TimedSequence{.frame = 2, .ms = 300, .then = {toFrame(3)}},
           TimedSequence{.frame = 3, .ms = 300, .then = {toFrame(4)}}, FrameFlag{4, "pom"},
           PickupClip{4, {"sobj17_mc"}}}}},
        {"hkiuo_3651",
         {{TimedSequence{.frame = 3, .ms = 300, .then = {toFrame(4)}}, FrameFlag{4, "cat"},
           PickupClip{4, {"sobj7_mc"}}}}},
        {"dfg5_3676",
         {{TimedSequence{.frame = 2, .ms = 300, .then = {toFrame(3)}},
           TimedSequence{.frame = 3, .ms = 300, .then = {toFrame(4)}}, FrameFlag{4, "fin"},
           PickupClip{4, {"sobj19_mc"}}}}},

        // The dress opens layer by layer; the room wires the first layer.
        {"iyu_3613",
         {{FrameFlag{2, "dress1"}, ClueToggle{.frame = 2, .button = "dr2_mc", .then = {toFrame(3)}},
           FrameFlag{3, "dress2"}, ClueToggle{.frame = 3, .button = "dr3_mc", .then = {toFrame(4)}},
           FrameFlag{4, "dress3"}, ClueToggle{.frame = 4, .button = "dr4_mc", .then = {toFrame(5)}},
           FrameFlag{5, "dress4"}, PickupClip{5, {"sobj8_mc"}}}}},

        {"hgjcopy_3879", {{FrameFlag{2, "rh"}, PickupClip{2, {"sobj4_mc"}}}}},
        {"uyu6_3882", {{FrameFlag{2, "lh"}, PickupClip{2, {"sobj5_mc"}}}}},
        {"dfhrt_3578", {{FrameFlag{2, "lh"}, PickupClip{2, {"sobj5_mc"}}}}},
        {"ryrty_3891", {{FrameFlag{2, "bo"}, PickupClip{2, {"sobj11_mc"}}}}},
        {"jyugp_3632", {{FrameFlag{2, "phone"}, PickupClip{2, {"sobj12_mc"}}}}},
        {"tytu_3667", {{FrameFlag{2, "nu"}}}},
        {"yui56_3582", {{FrameFlag{2, "sh"}}}},

        // The phone pad's copy, which no code opens: up to four digits after each entry.
        {"Symbol4copy21_3845",
         {{ClipPuzzle{.frame = 1,
                      .kind = ClipPuzzle::Kind::Keypad,
                      .controls = {"swipe_mc.g1", "swipe_mc.g2", "swipe_mc.g3", "swipe_mc.g4", "swipe_mc.g5",
                                   "swipe_mc.g6", "swipe_mc.g7", "swipe_mc.g8", "swipe_mc.g9"},
                      .display = "swp_txt",
                      .length = 4}}}},

        {"jgh9u_3715", {{PickupClip{1, {"sobj2_mc"}}}}},
        {"oui_3671", {{PickupClip{1, {"sobj15_mc", "sobj16_mc"}}}}},

        // The bag, built anew at each entry of "s10": its dials take presses only if the drawer was
        // opened before.
        {"utyucopy_3706",
         {{ClipPuzzle{.frame = 1,
                      .controls = {"g1", "g2", "g3"},
                      .solution = {4, 3, 2},
                      .delay = 400,
                      .then = {toFrame(2)},
                      .wiredWhen = when("sh")},
           TimedSequence{.frame = 2, .ms = 300, .then = {toFrame(3)}}, FrameFlag{3, "loli"},
           PickupClip{3, {"sobj9_mc"}}}}},
    };
}

std::vector<NamedProp> allClips() {
    std::vector<NamedProp> all = viewClips();
    for (NamedProp& p : panelClips()) all.push_back(std::move(p));
    return all;
}

}  // namespace levels::level09
