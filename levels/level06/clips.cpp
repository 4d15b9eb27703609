// The scene clips of level 6's views: the four lock containers and their twins, the van, the rock and the
// paint pot with their clue buttons, the bee's twin, the robot, hen and box chains, the picture board,
// the phone and its lock, the way out, the door and the wall's blocker clip.
#include "levels/level06/clips.h"

#include <string>

namespace levels::level06 {

using namespace room;

namespace {

std::vector<std::string> things(int first, int last) {
    std::vector<std::string> names;
    for (int n = first; n <= last; ++n) names.push_back("thing" + std::to_string(n));
    return names;
}

}  // namespace

std::vector<NamedProp> viewClips() {
    return {
        // The four lock containers and their twins seen from farther away: tab holds item 2, car item 3,
        // lorry item 4 and card item 1.
        {"fdf_2434", {{PickupClip{2, {"thing2"}}}}},
        {"cdsfd_2470", {{PickupClip{2, {"thing3"}}}}},
        {"dswr_2438", {{PickupClip{2, {"thing4"}}}}},
        {"L6CardBox", {{PickupClip{2, {"thing1"}}}}},
        {"dsfds_2233", {{RestoreClip{2, {"thing2"}}}}},
        {"gfg_2133", {{RestoreClip{2, {"thing3"}}}}},
        {"dfsfds_2175", {{RestoreClip{2, {"thing4"}}}}},
        {"L6CardBoxShow", {{RestoreClip{2, {"thing1"}}}}},

        {"ccccc_2445",
         {{ClueToggle{1, "yel", {}, "gap3", {toFrame(2)}}, PickupClip{2, {"thing6", "thing7"}}}}},
        {"dsfdsf_2229", {{RestoreClip{2, {"thing6", "thing7"}}}}},
        {"hjycopy2_2449", {{ClueToggle{1, "rr", {}, "gap4", {toFrame(2)}}, PickupClip{2, {"thing8"}}}}},
        {"dfe_2479", {{RestoreClip{2, {"thing8"}}}}},
        {"klkjl_2500", {{ClueToggle{1, "pt", {}, "gap8", {toFrame(2)}}, PickupClip{2, things(33, 35)}}}},
        {"fretret_2236", {{RestoreClip{2, things(33, 35)}}}},

        {"dsfdgf_2463", {{PickupClip{3, {"thing9"}}}}},
        {"fdygty_2182", {{RestoreClip{3, {"thing9"}}}}},
        {"_12_2566", {{RestoreClip{3, {"thing9"}}}}},

        // The robot: four steps under the blocker, then on to "zoom22", where robert walks on and takes
        // the blocker down.
        {"edrtetrey_2477",
         {{TimedSequence{2, 300, {toFrame(3)}, true}, TimedSequence{3, 300, {toFrame(4)}},
           TimedSequence{4, 300, {toFrame(5)}}, TimedSequence{5, 300, {toFrame(6)}},
           TimedSequence{6, 300, {jump("zoom22")}}}}},
        {"dgfyuyi_2483",
         {{TimedSequence{8, 300, {toFrame(9)}}, TimedSequence{9, 300, {toFrame(10)}},
           TimedSequence{10, 300, {toFrame(11)}}, TimedSequence{11, 300, {toFrame(12)}},
           OnFrame{12, {hideBlocker()}}, FrameFlag{12, "gap13"}, ViewJump{12, "spd", "zoom23"}}}},
        {"Symbol1copy12_2433", {{PickupClip{12, {"thing21"}}}}},
        {"ftret_2159", {{RestoreClip{12, {"thing21"}}}}},

        {"fdgfh_2488", {{TimedSequence{2, 300, {jump("zoom25")}, true}, FrameFlag{2, "gap14"}}}},
        {"_jkyukiuk_2491",
         {{TimedSequence{3, 300, {toFrame(4)}}, TimedSequence{4, 300, {toFrame(5)}},
           TimedSequence{5, 300, {toFrame(6)}}, TimedSequence{6, 300, {toFrame(7)}},
           TimedSequence{7, 300, {toFrame(8)}}, OnFrame{8, {hideBlocker()}}, FrameFlag{8, "gap20"},
           ViewJump{8, "pot", "zoom26"}}}},
        {"dfswfewr_2495", {{PickupClip{8, {"thing22"}}}}},
        {"fdsfret_2190", {{RestoreClip{8, {"thing22"}}}}},

        {"dewrew_2497",
         {{TimedSequence{2, 300, {toFrame(3)}, true}, TimedSequence{3, 300, {toFrame(4)}},
           TimedSequence{4, 300, {toFrame(5)}}, TimedSequence{5, 300, {toFrame(6)}},
           OnFrame{6, {hideBlocker()}}, PickupClip{6, things(23, 31)}}}},
        {"bhgfhgj_2243", {{RestoreClip{6, things(23, 31)}}}},

        {"_121QWQ3_2533", {{PickupClip{2, {"thing40"}}}}},

        {"jhgjhgj_2551",
         {{UseTarget{2, {"hitstobj37"}}, RestoreClip{2, {}, {{when("use37"), {hide("hitstobj37")}}}}}}},
        // The phone's lock skips frames 3 and 4 on its way: frame 2 leads straight to frame 5.
        {"sdff_2552",
         {{TimedSequence{2, 300, {toFrame(5)}, true}, TimedSequence{3, 300, {toFrame(4)}},
           TimedSequence{4, 300, {toFrame(5)}}, OnFrame{5, {hideBlocker()}},
           TimedSequence{5, 300, {jump("zoom37")}}}}},
        // The way out: played from frame 2 by the computer; no blocker covers it.
        {"dewr_2554", {{OnFrame{20, {stop(), jump("zoom40")}}}}},
        {"dfswfretg_2565", {{LevelEndClip{2}}}},
        // Both blockers on the wall, until the start 10 ms after the wall's entry hides them again.
        {"erer_2115", {{RestoreClip{2, {}, {{{}, {showBlocker(), showInRoom("panel_stop_mc")}}}}}}},
    };
}

std::vector<NamedProp> allClips() {
    std::vector<NamedProp> all = viewClips();
    for (NamedProp& p : panelClips()) all.push_back(std::move(p));
    return all;
}

}  // namespace levels::level06
