// Level 8's scene clips: the machine of "zoom4" and its pictures, the swap box and the box of items 3
// and 4, the way to the second wall, the containers the locks open and their twins on the walls, the
// objects of the panels of items 3, 4, 6, 7, 9 and 10 with their icons, the door's run and the two end
// clips; and the two classes of level 7 that offer item 1.
#include "levels/level07/shared_clips.h"
#include "levels/level08/setup.h"

namespace levels::level08 {

using namespace room;

// Buttons of scene clips react on a click.
constexpr auto kClick = engine::Event::Click;

namespace {

std::vector<NamedProp> machineClips() {
    return {
        // The machine: its button starts the run once; every visit rebuilds it from gap1, gap2 and gap81.
        {"kuk_3140",
         {{ClueToggle{2, "vv", unless("gap1"), "", {hide("vv"), childTo("mac", 2)}, kClick},
           RestoreClip{2,
                       {},
                       {{when("gap1"), {hide("vv"), childTo("mac", 7)}},
                        {when("gap2"), {childTo("mac.vacam", 2)}}}}}}},
        {"cdsafs_3141",
         {{TimedSequence{2, 300, {toFrame(3)}, true}, TimedSequence{3, 300, {toFrame(4)}},
           TimedSequence{4, 300, {toFrame(5)}}, TimedSequence{5, 300, {toFrame(6)}},
           TimedSequence{6, 300, {toFrame(7)}}, OnFrame{7, {hideBlocker()}}, FrameFlag{7, "gap1"},
           ClueToggle{7, "dust", {}, "gap81", {hide("dust"), childTo("vacam", 2)}, kClick},
           OnFrame{7, {onlyIf(when("gap81"), {childTo("vacam", 2)})}}}}},
        {"cdfsf_3148", {{FrameFlag{2, "gap2"}, PickupClip{2, {"thing2"}}}}},
        {"dsfdsfcopy_3142", {{RestoreClip{2, {"thing2"}}, ViewJump{2, "www", "zoom5", kClick}}}},
        {"cre_2989",
         {{RestoreClip{
             2, {}, {{when("gap1"), {childTo("mac1", 7)}}, {when("gap2"), {childTo("mac1.vacam1", 2)}}}}}}},
        {"k_hjk_2990", {{RestoreClip{7, {}, {{when("gap81"), {childTo("vacam1", 2)}}}}}}},
    };
}

std::vector<NamedProp> viewClips() {
    return {
        level07::itemOneDrawer(),
        level07::itemOneTwin(),
        // The swap box and the way back to the second wall jump 300 ms after their frame 2, whatever
        // view is shown by then: the delay is the room's.
        {"BOXcopy_3151",
         {{UseTarget{1, {"hitstobj2"}}, OnFrame{1, {onlyIf(when("use2"), {hide("hitstobj2"), toFrame(2)})}},
           FrameFlag{2, "gap3"},
           TimedSequence{.frame = 2, .ms = 300, .then = {jump("zoom7")}, .onRoom = true}}}},
        {"ew_3157", {{PickupClip{2, {"thing3", "thing4"}}}}},
        {"des_2994", {{RestoreClip{2, {"thing3", "thing4"}}}}},
        {"cdsa_3152", {{FrameFlag{2, "gap3"}}}},
        {"rftgr_3176", {{TimedSequence{.frame = 2, .ms = 300, .then = {jump("zoom13")}, .onRoom = true}}}},
        {"dcs_3178", {{ViewJump{3, "bg2", "bg2", kClick}}}},
        {"_kjll_3232",
         {{ClueToggle{1, "tab", {}, "gap11", {toFrame(2)}, kClick}, PickupClip{2, {"thing9"}}}}},
        {"cdfsfvdsg_2969", {{RestoreClip{2, {"thing9"}}}}},
        {"fujhftgyjygfj_3208", {{PickupClip{2, {"thing7", "thing8"}}}}},
        {"bvcgbh_3088", {{RestoreClip{2, {"thing7", "thing8"}}}}},
        {"fdere_3221", {{PickupClip{2, {"thing10"}}}}},
        {"dsfdesf_2961", {{RestoreClip{2, {"thing10"}}}}},
        {"edw_3236", {{PickupClip{2, {"thing12"}}}}},
        {"cdsfds_2973", {{RestoreClip{2, {"thing12"}}}}},
        // The second wall seen through the doorway of "zoom13", restored by the tests of "bg2".
        {"Symbol5copy10_3179",
         {{RestoreClip{1,
                       {"thing6"},
                       {{when("gap11"), {childTo("table21", 2)}},
                        {when("open41"), {childTo("house1", 2)}},
                        {when("open5"), {childTo("vop1", 2)}}}}},
          true}},
        // The door's run keeps the room blocked on to "bg1", where the end clip takes over.
        {"frew_3249",
         {{TimedSequence{2, 300, {toFrame(3)}, true}, TimedSequence{3, 300, {toFrame(4)}},
           TimedSequence{4, 300, {toFrame(5)}}, TimedSequence{5, 300, {toFrame(6)}},
           TimedSequence{6, 300, {jump("bg1")}}}}},
        {"dwe_3255", {{LevelEndClip{7}}}},
        {"dfewr_3003", {{LevelEndClip{7}}}},
    };
}

std::vector<NamedProp> panelClips() {
    return {
        {"cdsfko9irtgf_3080",
         {{ClueToggle{1, "qq", {}, "", {toFrame(2)}, kClick}, OnFrame{2, {itemTo(3, 2)}},
           FrameFlag{2, "gap5"}}}},
        // Item 4's box: its clue press shows the lock pz2 on frame 3; solved, the lock opens frame 2.
        {"dswxd_3071", {{ClueToggle{1, "qqq", {}, "gap7", {toFrame(3)}, kClick}, PickupClip{2, {"thing5"}}}}},
        {"rgrtg_3026", {{RestoreClip{2, {"thing5"}}}}},
        {"xasdsa_3077",
         {{ClueToggle{1, "bk", {}, "gap9", {toFrame(2)}, kClick},
           ClueToggle{2, "bk1", {}, "", {toFrame(3)}, kClick}}}},
        {"dst4_3083",
         {{ClueToggle{1, "qqs", {}, "", {toFrame(2)}, kClick}, OnFrame{2, {itemTo(7, 2)}},
           FrameFlag{2, "gap10"}}}},
        // The panels of items 9 and 10 hold their targets themselves.
        {"dsaf_3067",
         {{UseTarget{1, {"hitstobj4"}}, OnFrame{1, {onlyIf(when("use4"), {hide("hitstobj4")})}}}, true}},
        {"xsa_3068",
         {{TimedSequence{2, 300, {toFrame(3)}, true}, TimedSequence{3, 300, {toFrame(4)}},
           TimedSequence{4, 300, {toFrame(6)}}, OnFrame{6, {hideBlocker()}}, FrameFlag{6, "gap12"}}}},
        {"aswedce_3059",
         {{UseTarget{1, {"hitstobj6"}}, OnFrame{1, {onlyIf(when("use6"), {hide("hitstobj6")})}}}, true}},
        {"fcvdsf_3061",
         {{TimedSequence{3, 300, {toFrame(4)}, true}, OnFrame{4, {hideBlocker()}}, FrameFlag{4, "gap13"},
           ClueToggle{4, "funn", {}, "gap14", {toFrame(5)}, kClick},
           ClueToggle{5, "ns1", {}, "gap15", {toFrame(6)}, kClick},
           ClueToggle{6, "ns2", {}, "", {toFrame(7)}, kClick}, TimedSequence{7, 300, {toFrame(8)}, true},
           TimedSequence{8, 300, {toFrame(9)}}, TimedSequence{9, 300, {toFrame(10)}},
           TimedSequence{10, 300, {toFrame(11)}}, TimedSequence{11, 300, {toFrame(12)}},
           TimedSequence{12, 300, {toFrame(13)}}, TimedSequence{13, 300, {toFrame(14)}},
           OnFrame{14, {hideBlocker()}}, FrameFlag{14, "gap16"}, PickupClip{14, {"thing11"}}}}},
        // Item 10's icon offers item 11 too, once it shows the panel's last stage.
        {"kjj_3226", {{PickupClip{14, {"thing11"}}}}},
    };
}

}  // namespace

std::vector<NamedProp> allClips() {
    std::vector<NamedProp> all = machineClips();
    for (std::vector<NamedProp> part : {viewClips(), panelClips()})
        for (NamedProp& p : part) all.push_back(std::move(p));
    return all;
}

}  // namespace levels::level08
