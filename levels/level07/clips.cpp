// Level 7's scene clips apart from the order puzzle's: the containers the locks open and their twins on
// the wall, the two 16-tile displays, the car and door runs, the objects in the panels of items 1, 2, 5,
// 7 and 9 with the icons that picture their contents, the clue flag of the tile swap and the end clip.
#include "levels/level07/setup.h"
#include "levels/level07/shared_clips.h"

namespace levels::level07 {

using namespace room;

// Buttons of scene clips react on a click.
constexpr auto kClick = engine::Event::Click;

NamedProp itemOneDrawer() { return {"dewrcopy_3455", {{PickupClip{2, {"thing1"}}}}}; }
NamedProp itemOneTwin() { return {"Symbol1copy30_3464", {{RestoreClip{2, {"thing1"}}}}}; }

namespace {

std::vector<NamedProp> viewClips() {
    return {
        itemOneTwin(),
        itemOneDrawer(),
        {"_lkjlkjl_3293", {{ShuffleDisplay{2, 16, "s"}, RestoreClip{3, {"thing6"}}}}},
        {"kljljl_3465", {{ShuffleDisplay{2, 16, "s"}, PickupClip{3, {"thing6"}}}}},
        // The car's run keeps the room blocked on to "zoom12", where the red clip's run lifts it.
        {"eweqwe_3483",
         {{TimedSequence{2, 300, {toFrame(3)}, true}, TimedSequence{3, 300, {toFrame(4)}},
           TimedSequence{4, 300, {toFrame(5)}}, TimedSequence{5, 300, {jump("zoom12")}}}}},
        {"dwerfe_3485",
         {{TimedSequence{6, 300, {toFrame(7)}}, TimedSequence{7, 300, {toFrame(8)}},
           OnFrame{8, {hideBlocker()}}, FrameFlag{8, "gap7"}, PickupClip{8, {"thing7"}}}}},
        {"utuy_3270", {{RestoreClip{8, {"thing7"}}}}},
        {"grth_3495", {{PickupClip{2, {"thing9"}}}}},
        // The door's run leaves the room blocked: the level ends in "zoom23".
        {"khjuk7uy_3523",
         {{TimedSequence{2, 300, {toFrame(3)}, true}, TimedSequence{3, 300, {toFrame(4)}},
           TimedSequence{4, 300, {toFrame(5)}}, TimedSequence{5, 300, {jump("zoom23")}}}}},
        {"dewrfe_3526", {{LevelEndClip{6}}}},
        {"hfghgfhhgth_3440", {{FrameFlag{1, "gap30"}}, true}},
    };
}

std::vector<NamedProp> panelClips() {
    return {
        // Item 1's box: item 3 opens it in three steps of 300 ms, and it offers item 2.
        {"ewrf_3411",
         {{FrameFlag{1, "gap1"}, UseTarget{1, {"hitstobj1"}},
           OnFrame{1, {onlyIf(when("use1"), {hide("hitstobj1")})}}, TimedSequence{2, 300, {toFrame(3)}, true},
           TimedSequence{3, 300, {toFrame(4)}}, TimedSequence{4, 300, {toFrame(5)}},
           OnFrame{5, {hideBlocker()}}, FrameFlag{5, "gap2"}, PickupClip{5, {"thing2"}}}}},
        // Item 2's case, opened in two presses; its icon pictures the items still inside.
        {"dsfcopy2_3345",
         {{FrameFlag{1, "gap3"}, ClueToggle{1, "bok", {}, "", {toFrame(2)}, kClick}, FrameFlag{2, "gap4"},
           ClueToggle{2, "bok1", {}, "", {toFrame(3)}, kClick}, RestoreClip{2, {"thing4", "thing5"}},
           PickupClip{3, {"thing4", "thing5"}}}}},
        {"vdfgfdg_3339", {{RestoreClip{2, {"thing4", "thing5"}}, RestoreClip{3, {"thing4", "thing5"}}}}},
        // Item 5's card: turned over, it shows the code of the lock in item 9's panel.
        {"_11copy4_3266",
         {{ClueToggle{1, "pep", {}, "", {toFrame(2)}, kClick}, OnFrame{2, {itemTo(5, 2)}},
           FrameFlag{2, "gap5"}}}},
        // Item 7's box: item 8 wakes it, and a press plays it for 3.9 s to the word of the letter wheels.
        {"xzcvxv_3436",
         {{UseTarget{1, {"hitstobj4"}}, OnFrame{1, {onlyIf(when("use4"), {hide("hitstobj4"), toFrame(2)})}},
           FrameFlag{2, "gap8"}, ClueToggle{2, "clp", {}, "", {toFrame(3)}, kClick},
           TimedSequence{3, 300, {toFrame(4)}, true}, TimedSequence{4, 300, {toFrame(5)}},
           TimedSequence{5, 300, {toFrame(6)}}, TimedSequence{6, 300, {toFrame(7)}},
           TimedSequence{7, 300, {toFrame(8)}}, TimedSequence{8, 300, {toFrame(9)}},
           TimedSequence{9, 300, {toFrame(10)}}, TimedSequence{10, 300, {toFrame(11)}},
           TimedSequence{11, 300, {toFrame(12)}}, TimedSequence{12, 300, {toFrame(13)}},
           TimedSequence{13, 300, {toFrame(14)}}, TimedSequence{14, 300, {toFrame(15)}},
           TimedSequence{15, 300, {toFrame(16)}}, OnFrame{16, {hideBlocker()}}, FrameFlag{16, "gap9"}}}},
        // Item 9's box holds the lock clrp4 on frame 2; solved, the lock sends it to frame 3.
        {"xvxcdvcopy_3419",
         {{OnFrame{1, {toFrame(2)}}, OnFrame{2, {onlyIf(when("open4"), {toFrame(3)})}}, FrameFlag{3, "gap10"},
           PickupClip{3, {"thing14"}}}}},
        {"sdcsfsd_3357", {{RestoreClip{2, {"thing14"}}}}},
    };
}

}  // namespace

std::vector<NamedProp> sceneClips() {
    std::vector<NamedProp> all = viewClips();
    for (NamedProp& p : panelClips()) all.push_back(std::move(p));
    return all;
}

std::vector<NamedProp> allClips() {
    std::vector<NamedProp> all = sceneClips();
    for (NamedProp& p : orderClips()) all.push_back(std::move(p));
    return all;
}

}  // namespace levels::level07
