// Level 5's views: the wall with its fifteen hotspots and the 28 close-ups, each with its fixed parent,
// what it wires and its entry steps in their order (a later step wins over an earlier one). Most views
// share the darkness check; the views with light-state children set the overlay themselves.
#include "engine/clip.h"
#include "levels/level05/setup.h"
#include "room/room.h"

namespace levels::level05 {

using namespace room;

namespace {

// The lit state: item 4 on its stand, the yellow clue seen and the lights on again.
Condition lit() { return when({"use2", "gap17", "gap22"}); }

// The overlay comes with item 4's use and goes once the room is lit.
std::vector<Rule> darknessCheck() { return {{when("use2"), {show("dark")}}, {lit(), {hide("dark")}}}; }

// Joins two step lists with the left one first, so the order of the operands decides which step
// wins. In darknessCheck() + own steps, a view's own steps have the last word on the overlay: in
// "zoom30" the check shows "dark" once "use2" is set, and the view's later "use2" step hides it
// again. A call must spell out std::vector<Rule>{...} on its right side, since C++ does not accept
// a bare braced list as an operand of +.
std::vector<Rule> operator+(std::vector<Rule> a, const std::vector<Rule>& b) {
    // The left list was taken by value, so it grows without touching the caller's list, and even
    // adding a list to itself would not read from the vector being enlarged. An empty right side
    // leaves the steps as they were.
    a.insert(a.end(), b.begin(), b.end());
    // As a by-value parameter, the list is moved out here, not copied.
    return a;
}

// The first visit of the stand ends the overlay's catching of presses for the rest of the room's life.
Action letDarkPassPresses() { return propTakesPresses("dark", false); }

// The light switch (fur): off shows the overlay, on hides it.
Action lightSwitch() {
    // One action picks its branch from "gap2" as it stands at the press; two separate rules would
    // let the second see the flag the first had just changed. A press leaves exactly one of "gap2"
    // and "gap22" set, and lit() needs "gap22". With "use2", "gap17" and "gap2" set and "gap22"
    // clear, a press clears "gap2" and sets "gap22", so lit() holds; the next press undoes it. The
    // frames of "swt" must agree with the entry steps of "zoom11", which restore 2 or 1 from
    // "gap2".
    return onlyIf(unless("gap2"), {set("gap2"), clear("gap22"), propTo("swt", 2), show("dark")},
                  {clear("gap2"), set("gap22"), propTo("swt", 1), hide("dark")});
}

// The door's button (melo): the door lock once the hole is done, else the hole once the car has come.
Action doorButton() {
    // "gap9" is tested first because the inner test does not look at it: with "use7", "gg12" and
    // "gap9" all set, the button has to skip "zoom32" and go to "zoom35". With "use7" set but
    // "gg12" still clear, the inner test fails and the button also leads to "zoom35", so the hole
    // is reached only between "gg12" and "gap9". These are the flags by which "zoom30" sets "ddd"
    // to frames 2, 8 and 12, so a change to one belongs with a change to the other.
    return onlyIf(when("gap9"), {jump("zoom35")},
                  {onlyIf(when({"use7", "gg12"}), {jump("zoom32")}, {jump("zoom35")})});
}

}  // namespace

// Entry steps rebuild a view from the flags, so what a use rule did at the moment of use is
// repeated here for later visits: "use3" hides "hitstobj3" and puts "crew" on frame 2. Some steps
// go to a later frame instead: item 7's use sends "track" to 2, while a return to "zoom25" puts it
// on 13. Steps for one child stand in order of progress. In "zoom32", with "gap10" to "gap13" all
// set, "hole" is sent to 2, 5, 7 and 9 and rests on 9; turned round, it would rest on 2.
std::vector<View> views() {
    // An empty condition holds at each entry. "zoom1", "zoom4" and "zoom6" use it to set "gap14",
    // "gap15" and "gap16", which the gates of three dial locks test, so seeing the view is what
    // arms the lock. A second list in when() names flags that must be clear: "hme" goes to frame 2
    // only while "t11" is clear, and the same step sets "t11", so it happens once. On the wall,
    // the lit() step has to follow the three that show "dark"; placed before them, it would be
    // undone and the wall would stay dark.
    return {
        {.label = "bg1",
         .kind = ViewKind::Main,
         .hotspots = {{.routes = {"zoom3", "zoom8", "zoom19", "zoom28", "zoom24", "zoom22", "zoom25", "zoom1",
                                  "zoom29", "zoom4", "zoom10", "zoom16", "zoom6", "zoom36", "zoom30"}}},
         .restore =
             {
                 {{}, {hide("dark")}},
                 {when("open1"), {propTo("tab1", 2)}},
                 {when("open3"), {propTo("tab2", 2)}},
                 {when("gap2"), {show("dark"), propTo("light", 2)}},
                 {when("use2"), {show("dark"), propTo("sky", 2), propTo("light", 2)}},
                 {when("open4"), {show("dark"), propTo("sky", 3), propTo("light", 2)}},
                 {lit(), {propTo("light", 1), hide("dark")}},
                 {when("open5"), {propTo("ded", 2)}},
                 {when({"use3"}, {"t11"}), {set("t11"), propTo("hme", 2)}},
                 {when("gap6"), {propTo("hme", 8)}},
                 {when("gap7"), {propTo("hme1", 12)}},
                 {when("open6"), {propTo("ded.tigh", 2)}},
                 {when("use5"), {propTo("trn", 14)}},
                 {when("use6"), {propTo("bbox", 8)}},
                 {when("use7"), {propTo("doo", 2)}},
                 {when("gg12"), {propTo("doo", 8)}},
                 {when("gap9"), {propTo("doo", 12)}},
             }},
        {.label = "zoom1",
         .parent = "bg1",
         .restore = {{when("gap2"), {show("dark")}}, {lit(), {hide("dark")}}, {{}, {set("gap14")}}}},
        {.label = "zoom2",
         .parent = "bg1",
         .restore = {{when("gap2"), {show("dark")}}, {lit(), {hide("dark")}}}},
        {.label = "zoom3",
         .parent = "bg1",
         .jumps = {{"ccc", "zoom2", "wsw"}},
         .restore = darknessCheck() + std::vector<Rule>{{when("open1"), {hide("ccc"), propTo("table", 2)}}}},
        {.label = "zoom4",
         .parent = "bg1",
         .restore = std::vector<Rule>{{{}, {set("gap15")}}} + darknessCheck()},
        {.label = "zoom6",
         .parent = "bg1",
         .restore = std::vector<Rule>{{{}, {set("gap16")}}} + darknessCheck()},
        {.label = "zoom7", .parent = "zoom8", .restore = darknessCheck()},
        {.label = "zoom8",
         .parent = "bg1",
         .jumps = {{"ccc1", "zoom7", "wsw1"}},
         .restore = darknessCheck() + std::vector<Rule>{{when("open3"), {hide("ccc1"), propTo("cup", 2)}}}},
        {.label = "zoom10",
         .parent = "bg1",
         .jumps = {{"swit1", "zoom11", "fur1"}},
         .restore = {{when("use2"), {show("dark"), propTo("lig", 2), propTo("kk", 2)}},
                     {lit(), {hide("dark"), propTo("lig", 3), propTo("kk", 3)}},
                     {when("gap2"), {propTo("lig", 2), propTo("kk", 2)}},
                     {when({"gap4", "use2"}), {propTo("lig", 2), propTo("kk", 2)}}}},
        {.label = "zoom11",
         .parent = "zoom36",
         .buttons = {{.child = "swit", .key = "fur", .then = {lightSwitch()}, .when = when({"th3", "th4"})}},
         .restore = {{when("gap2"), {propTo("swt", 2)}},
                     {unless("gap2"), {propTo("swt", 1)}},
                     {when("use2"), {show("dark")}},
                     {when({"use2", "gap4", "gap22"}), {hide("dark")}},
                     {when("open4"), {hide("swit")}}}},
        {.label = "zoom15",
         .parent = "bg1",
         .restore = {{when("gap2"), {propTo("blue", 2), hide("dark")}},
                     {when({"use2", "gap17", "gap22", "open4"}), {show("dark"), propTo("blue", 3)}}}},
        {.label = "zoom16",
         .parent = "bg1",
         .buttons =
             {{.child = "game", .key = "wrfr", .then = {jump("zoom17")}, .when = when({"gap17", "use2"})}},
         .restore = darknessCheck()},
        {.label = "zoom17",
         .parent = "zoom16",
         .restore = darknessCheck() +
                    std::vector<Rule>{{when("open4"),
                                       {propTo("ppo.num", 2), propTo("ppo.s1", 2), propTo("ppo.s2", 2),
                                        propTo("ppo.s3", 2), propTo("ppo.s4", 2), propTo("ppo.s5", 2)}}}},
        {.label = "zoom18", .parent = "zoom19", .restore = darknessCheck()},
        {.label = "zoom19",
         .parent = "bg1",
         .jumps = {{"ccc6", "zoom18", "ws6"}},
         .restore = darknessCheck() + std::vector<Rule>{{when("open5"), {hide("ccc6"), propTo("toy", 2)}},
                                                        {when("open6"), {propTo("toy.swap", 2)}}}},
        {.label = "zoom20",
         .parent = "zoom19",
         .restore = darknessCheck() + std::vector<Rule>{{when("open6"), {propTo("tig", 2)}}}},
        {.label = "zoom21",
         .parent = "zoom22",
         .targets = {"hitstobj3"},
         .restore =
             darknessCheck() + std::vector<Rule>{{when("use3"), {hide("hitstobj3"), propTo("crew", 2)}}}},
        {.label = "zoom22",
         .parent = "bg1",
         .jumps = {{"ccc2", "zoom21", "wsw2"}},
         .restore = darknessCheck() + std::vector<Rule>{{when("use3"), {hide("ccc2"), propTo("home", 2)}},
                                                        {when("th11"), {propTo("home", 10)}},
                                                        {when("gap6"), {propTo("home", 9)}}}},
        {.label = "zoom23",
         .parent = "zoom24",
         .targets = {"hitstobj4"},
         .restore =
             darknessCheck() + std::vector<Rule>{{when("use4"), {hide("hitstobj4"), propTo("hut", 2)}}}},
        {.label = "zoom24",
         .parent = "bg1",
         .jumps = {{"ccc3", "zoom23", "wsw23"}},
         .restore =
             darknessCheck() + std::vector<Rule>{{when("use4"), {hide("ccc3")}},
                                                 {when({"use4"}, {"t12"}), {set("t12"), propTo("hou", 9)}},
                                                 {when("gap7"), {propTo("hou", 12)}}}},
        {.label = "zoom25",
         .parent = "bg1",
         .targets = {"hitstobj5"},
         .jumps = {{"nan", "zoom11", "wsw23e"}},
         .restore = {{when("use2"), {show("dark"), propTo("bb", 2)}},
                     {when("gap2"), {show("dark"), propTo("bb", 2)}},
                     {lit(), {hide("dark"), propTo("bb", 3)}},
                     {when("use5"), {hide("hitstobj5"), propTo("track", 13)}}}},
        {.label = "zoom26",
         .parent = "zoom25",
         .restore = darknessCheck() + std::vector<Rule>{{when("use5"), {propTo("train", 14)}}}},
        {.label = "zoom27",
         .parent = "zoom28",
         .targets = {"hitstobj6"},
         .restore =
             darknessCheck() + std::vector<Rule>{{when("use6"), {hide("hitstobj6"), propTo("box", 2)}}}},
        {.label = "zoom28",
         .parent = "bg1",
         .jumps = {{"ccc4", "zoom27", "wsw24"}},
         .restore = darknessCheck() + std::vector<Rule>{{when("use6"), {hide("ccc4"), propTo("boxx", 8)}}}},
        {.label = "zoom29",
         .parent = "bg1",
         .targets = {"hitstobj7"},
         .restore =
             darknessCheck() + std::vector<Rule>{{when("use7"), {hide("hitstobj7"), propTo("pink", 2)}},
                                                 {when("gg12"), {propTo("pink", 8)}},
                                                 {when("gap9"), {propTo("pink", 12)}},
                                                 {when("use2"), {propTo("sky1", 2)}},
                                                 {lit(), {propTo("sky1", 2), hide("dark")}},
                                                 {when("open4"), {propTo("sky1", 3), hide("dark")}}}},
        {.label = "zoom30",
         .parent = "bg1",
         .buttons = {{.child = "ck", .key = "melo", .then = {doorButton()}}},
         .restore = darknessCheck() + std::vector<Rule>{{{}, {hideBlocker()}},
                                                        {when("use7"), {propTo("ddd", 2)}},
                                                        {when("gg12"), {propTo("ddd", 8)}},
                                                        {when("gap9"), {propTo("ddd", 12)}},
                                                        {when("use9"), {propTo("ddd", 13)}},
                                                        {when("open5"), {propTo("red", 2)}},
                                                        {when("open6"), {propTo("red.rr", 2)}},
                                                        {when("use2"), {propTo("sky1", 2), hide("dark")}},
                                                        {lit(), {propTo("sky1", 2), hide("dark")}},
                                                        {when("open4"), {propTo("sky1", 3), hide("dark")}}}},
        {.label = "zoom32",
         .parent = "zoom30",
         .targets = {"hitstobj8"},
         .restore = darknessCheck() + std::vector<Rule>{{when("use8"), {hide("hitstobj8")}},
                                                        {when("gap10"), {propTo("hole", 2)}},
                                                        {when("gap11"), {propTo("hole", 5)}},
                                                        {when("gap12"), {propTo("hole", 7)}},
                                                        {when("gap13"), {propTo("hole", 9)}}}},
        {.label = "zoom35",
         .parent = "bg1",
         .targets = {"hitstobj9"},
         .restore =
             darknessCheck() + std::vector<Rule>{{when("use9"), {hide("hitstobj9"), propTo("door.loc", 2)}}}},
        {.label = "zoom36",
         .parent = "bg1",
         .targets = {"hitstobj2"},
         .restore = darknessCheck() +
                    std::vector<Rule>{
                        {{}, {letDarkPassPresses()}},
                        {when("gap2"), {propTo("lg", 2), show("dark")}},
                        {when("use2"),
                         {hide("hitstobj2"), propTo("lg", 2), propTo("sky1", 2), propTo("sky1.tup", 8)}},
                        {lit(), {propTo("lg", 3), propTo("sky1", 2), propTo("sky1.tup", 9), hide("dark")}},
                        {when("open4"), {propTo("lg", 3), propTo("sky1", 3), hide("dark")}},
                        {{}, {show("back_btn")}},
                    }},
    };
}

}  // namespace levels::level05
