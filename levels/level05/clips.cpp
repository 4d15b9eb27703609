// The scene clips of level 5's views and panels. Every chain shows the InputBlocker from its first frame
// to its last, which lies above the back button, the bar and the panels: a chain runs to its end in its
// view, so no one-shot latch (t12) or half-played ride is ever lost to a back press.
#include "levels/level05/clips.h"

namespace levels::level05 {

using namespace room;

namespace {

// Frames first .. last - 1 each move on to the next after 300 ms under the blocker; the last frame's
// 300 ms run `end` (a view jump), or nothing when the last frame ends the chain itself.
std::vector<Behaviour> chain(int first, int last, std::vector<Action> end = {}) {
    std::vector<Behaviour> steps;
    for (int f = first; f < last; ++f) steps.push_back(TimedSequence{f, 300, {toFrame(f + 1)}, true});
    if (!end.empty()) steps.push_back(TimedSequence{last, 300, std::move(end), true});
    return steps;
}

NamedProp prop(std::string symbol, std::vector<Behaviour> behaviours) {
    return {std::move(symbol), PropSpec{std::move(behaviours), false}};
}

std::vector<Behaviour> operator+(std::vector<Behaviour> a, std::vector<Behaviour> b) {
    a.insert(a.end(), std::make_move_iterator(b.begin()), std::make_move_iterator(b.end()));
    return a;
}

}  // namespace

std::vector<NamedProp> viewClips() {
    return {
        // Item 1's box: its lock lies under the lid; solved, it offers item 2.
        prop("zcv___2703", {FrameFlag{1, "gap"}, ClueToggle{1, "bok", {}, "", {toFrame(2)}},
                            FrameFlag{3, "gap1"}, PickupClip{3, {"thing2"}}}),
        // Item 2's tin: opened, it takes item 3, and its mechanism offers item 4.
        prop("cfdsfds_2698",
             std::vector<Behaviour>{ClueToggle{1, "jk", {}, "gap3", {toFrame(2)}},
                                    UseTarget{2, {"hitstobj1"}}} +
                 chain(4, 7) +
                 std::vector<Behaviour>{OnFrame{7, {hideBlocker(), set("gap5")}}, PickupClip{7, {"thing4"}}}),
        // The pick-ups of items 1 and 3, once the table and the cup are open.
        prop("L5TableClip", {PickupClip{2, {"thing1"}}}),
        prop("L5CupClip", {PickupClip{2, {"thing3"}}}),

        prop("dasdfsf_2797", chain(2, 4, {jump("zoom22")})),
        // The shake: its button on frame 2, six steps of 300 ms, the open house on frame 9.
        prop("vcbvcn_2810", std::vector<Behaviour>{OnFrame{2, {hideBlocker()}},
                                                   ClueToggle{2, "shak", {}, "", {toFrame(3)}}} +
                                chain(3, 9) +
                                std::vector<Behaviour>{OnFrame{9, {hideBlocker(), set("gap6"), set("gap25")}},
                                                       PickupClip{9, {"thing6"}}}),
        prop("fdsg_2623", {RestoreClip{8, {"thing6"}}}),

        prop("fdsfdsf_2816", chain(2, 5, {jump("zoom24")})),
        prop("df_2818", chain(9, 12) + std::vector<Behaviour>{OnFrame{12, {hideBlocker(), set("gap7")}},
                                                              PickupClip{12, {"thing7"}}}),
        prop("chcopy_2746", {RestoreClip{12, {"thing7"}}}),

        prop(
            "cdfdg_2823",
            chain(2, 13) + std::vector<Behaviour>{OnFrame{13, {hideBlocker()}}, ViewJump{13, "tty", "zoom26"},
                                                  RestoreClip{13, {"thing8"}, {{when("th8"), {hide("tty")}}}},
                                                  RestoreClip{14, {"thing8"}}}),
        prop("cdfsgfgf_2829", {PickupClip{14, {"thing8"}}}),
        prop("fsfdsg_2629", {RestoreClip{14, {"thing8"}}}),

        prop("rft_2831", chain(2, 6, {jump("zoom28")})),
        prop("dgtyui_2833", {OnFrame{8, {hideBlocker()}}, PickupClip{8, {"thing9", "thing10"}}}),
        prop("cdxfdtg_2631", {RestoreClip{8, {"thing9", "thing10"}}}),

        // The car: pressed, it sets gg12 at once and rides for five steps; once the ride has ended it stays
        // away. Frame 12 offers item 11 when the hole is done.
        prop("yhrtytr_2835",
             std::vector<Behaviour>{ClueToggle{2, "car", {}, "gg12", {toFrame(3)}},
                                    RestoreClip{2, {}, {{when("gap77"), {hide("car")}}}}} +
                 chain(3, 8) +
                 std::vector<Behaviour>{OnFrame{8, {hideBlocker(), set("gap77"), stop()}},
                                        OnFrame{12, {showInRoom("back_btn")}}, PickupClip{12, {"thing11"}}}),
        prop("fdsgdg_2578", {RestoreClip{12, {"thing11"}}}),

        // The hole: four buttons, each only on its own frame.
        prop("fdgfdg_2859",
             {FrameFlag{2, "gap10"}, ClueToggle{2, "vpp", {}, "", {toFrame(5), childTo("pp", 2)}},
              FrameFlag{5, "gap11"}, ClueToggle{5, "dd", {}, "", {toFrame(7), childTo("pp", 1)}},
              FrameFlag{7, "gap12"}, ClueToggle{7, "bty", {}, "", {toFrame(9), childTo("pp1", 2)}},
              FrameFlag{9, "gap13"}, ClueToggle{9, "ren", {}, "gap9", {childTo("pp1", 1), jump("zoom29")}}}),

        prop("xcsads_2870", chain(2, 5, {jump("zoom30")})),
        // The exit: the panel blocker too, so nothing of the room answers once the level ends.
        prop("cdsxgfdh_2841",
             {RestoreClip{12, {"thing11"}}, OnFrame{13, {showInRoom("panel_stop_mc")}}, LevelEndClip{13}}),

        prop("dfaerfewr_2776", {ViewJump{2, "gip", "zoom20"},
                                RestoreClip{2, {}, {{when("open6"), {hide("gip"), childTo("swap", 2)}}}}}),
        prop("fere_2777", {PickupClip{2, {"thing5"}}}),
        prop("ddd_2749", {RestoreClip{2, {"thing5"}}}),

        // The stand's glow: it lifts the overlay in the dark and shows the symbol on tup's frame 8.
        prop("fdsfdsg_2893", {RestoreClip{2,
                                          {},
                                          {{when("gap2"), {hideInRoom("dark"), childTo("tup", 8)}},
                                           {when("gap22"), {childTo("tup", 9)}}}},
                              OnFrame{3, {toFrame(1)}}}),
        prop("sadcaswdsa_2894", {ClueToggle{8, "symb", {}, "gap4", {jump("zoom15")}}}),
        prop("klk_2770", {FrameFlag{2, "gap18"}}),
    };
}

std::vector<NamedProp> allClips() {
    std::vector<NamedProp> all = viewClips();
    for (NamedProp& p : lightClips()) all.push_back(std::move(p));
    return all;
}

}  // namespace levels::level05
