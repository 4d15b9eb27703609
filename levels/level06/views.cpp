// Level 6's views: the wall with its twenty-two hotspots and the close-ups, each with its fixed parent,
// what its entry wires and how it rebuilds its props from the flags, in order (a later line wins).
#include <string>

#include "levels/level06/pieces.h"
#include "levels/level06/setup.h"

namespace levels::level06 {

using namespace room;

namespace {

// Joins two rule lists, left part first, so that the wall can mix rules written out in place with
// those that beeRestore and boardRestore build. The order carries meaning, because a later rule
// for the same prop overrides an earlier one: with all four bee uses made, beeRestore's part puts
// fly on frame 2 four times and then on frame 3. A braced list cannot be an operand of +, which is
// why each literal part of the chain is spelled out as std::vector<Rule>. The unnamed namespace
// keeps this operator out of other source files.
std::vector<Rule> operator+(std::vector<Rule> a, const std::vector<Rule>& b) {
    // Here a is a separate vector from b even for x + x, since it was passed by value, so growing
    // it cannot invalidate the range being copied. Along the wall's chain the length goes from 7
    // to 12 with the bee's rules, 23 with the next literal part, 49 with the board's twenty-six
    // and 50 with the rule for dup. An empty b leaves a as it was.
    a.insert(a.end(), b.begin(), b.end());
    // Returning a by-value parameter moves it, so each + in a chain hands its whole list on to the
    // next without copying the rules gathered so far. The rules of b are copied, because b is
    // const.
    return a;
}

}  // namespace

// Flags carry progress between views, and each entry replays the restore rules against them. A
// rule with no condition acts on every entry: zoom1, zoom4 and zoom7 set gap, gap1 and gap2 this
// way, which the locks agepuz1, clrpuz2 and icepuz4 test, and zoom20 sets gap78, without which the
// board's use rules do not apply. The second list of when names flags that must still be unset,
// and a rule that has one sets that flag itself, so it acts once. After use9, zoom22 first sets
// pv1 and sends robert to 8; a later entry skips that rule and, given gap13, goes to 12.
std::vector<View> views() {
    // Designated initializers must follow the order in which View declares its fields, so a new
    // field goes in its declared position. Routes, jumps and parents refer to views by label, so
    // renaming one means changing them all. In the wall's rules, use9 puts rob on 12 and th21 then
    // moves it to 13; the other way round, rob would end on 12 with both set. The wall's dup needs
    // gap15 and gap16: the cpu button in zoom38 sets the first, and the second follows when zoom37
    // is entered with gap15 set, so the click alone does not change the wall.
    return {
        // The wall: its hotspots, and its props in the state of their close-ups.
        View{
            .label = "bg1",
            .kind = ViewKind::Main,
            .hotspots = {{.routes = {"zoom1",  "zoom3",  "zoom4",  "zoom6",  "zoom25", "zoom12",
                                     "zoom9",  "zoom22", "zoom11", "zoom15", "zoom28", "zoom14",
                                     "zoom19", "zoom33", "zoom7",  "zoom27", "zoom31", "zoom36",
                                     "zoom30", "zoom29", "zoom37", "zoom10"}}},
            .restore = std::vector<Rule>{{when("open1"), {propTo("tap", 2)}},
                                         {when("open2"), {propTo("red", 2)}},
                                         {when("open3"), {propTo("wad", 2)}},
                                         {when("open4"), {propTo("lry", 2)}},
                                         {when("th5"), {hide("thing5")}},
                                         {when("gap3"), {propTo("van", 2)}},
                                         {when("gap4"), {propTo("rock", 2)}}} +
                       beeRestore("fly", {propTo("fly", 3)}) +
                       std::vector<Rule>{{when("use9"), {propTo("rob", 12)}},
                                         {when("th21"), {propTo("rob", 13)}},
                                         {when("use10"), {propTo("coc", 6)}},
                                         {when("gap20"), {propTo("coc", 8)}},
                                         {when("use11"), {propTo("bx", 6)}},
                                         {when("th32"), {hide("thing32")}},
                                         {when("gap8"), {propTo("paint", 2)}},
                                         {when("th36"), {hide("thing36")}},
                                         {when("th37"), {hide("thing37")}},
                                         {when("th38"), {hide("thing38")}},
                                         {when("th39"), {hide("thing39")}}} +
                       boardRestore(usesDone(12, 36), {propTo("butter", 2)}) +
                       std::vector<Rule>{{when({"gap15", "gap16"}), {propTo("dup", 2)}}},
        },
        {.label = "zoom1", .parent = "bg1", .restore = {{.then = {set("gap")}}}},
        {.label = "zoom2", .parent = "zoom3"},
        {.label = "zoom3",
         .parent = "bg1",
         .jumps = {{"ccc", "zoom2", "wsw"}},
         .restore = {{when("open1"), {hide("ccc"), propTo("tab", 2)}}}},
        {.label = "zoom4", .parent = "bg1", .restore = {{.then = {set("gap1")}}}},
        {.label = "zoom5", .parent = "zoom6"},
        {.label = "zoom6",
         .parent = "bg1",
         .jumps = {{"ccc2", "zoom5", "wsw1"}},
         .restore = {{when("open2"), {hide("ccc2"), propTo("car", 2)}}}},
        {.label = "zoom7", .parent = "bg1", .restore = {{.then = {set("gap2")}}}},
        {.label = "zoom8", .parent = "zoom9"},
        {.label = "zoom9",
         .parent = "bg1",
         .jumps = {{"ccc21", "zoom8", "w1f"}},
         .restore = {{when("open4"), {hide("ccc21"), propTo("lorry", 2)}}}},
        {.label = "zoom10", .parent = "bg1", .things = {"thing5"}},
        {.label = "zoom11", .parent = "bg1", .restore = {{when("gap3"), {propTo("van", 2)}}}},
        {.label = "zoom12",
         .parent = "bg1",
         .restore = {{when("gap4"), {propTo("rocka", 2)}}, {when("th5"), {hide("thing5")}}}},
        {.label = "zoom13",
         .parent = "zoom14",
         .targets = {"hitstobj1", "hitstobj2", "hitstobj3", "hitstobj4"},
         .restore = beeUses()},
        {.label = "zoom14",
         .parent = "bg1",
         .jumps = {{"ccc3", "zoom13", "kl"}},
         .restore = beeRestore("fly", {hide("ccc3"), propTo("fly", 3)})},
        {.label = "zoom15",
         .parent = "bg1",
         .jumps = {{"ccc5", "zoom16", "ws5w"}},
         .restore = {{when("open3"), {hide("ccc5"), propTo("card", 2)}}}},
        {.label = "zoom16", .parent = "zoom15"},
        {.label = "zoom19", .parent = "bg1", .jumps = {{"ccc6", "zoom20", "gun"}}},
        {.label = "zoom20", .parent = "zoom19", .restore = {{.then = {set("gap78")}}}},
        {.label = "zoom21",
         .parent = "zoom22",
         .targets = {"hitstobj9"},
         .restore = {{when("use9"), {hide("hitstobj9")}}}},
        // The robot's chain starts once, on the first entry after item 10's use (pv1); it runs under the
        // blocker to its end, so the later entries find gap13.
        {.label = "zoom22",
         .parent = "bg1",
         .jumps = {{"ccc11", "zoom21", "molh"}},
         .restore = {{when({"use9"}, {"pv1"}), {set("pv1"), hide("ccc11"), propTo("robert", 8)}},
                     {when({"use9", "gap13"}), {hide("ccc11"), propTo("robert", 12)}},
                     {when("th21"), {propTo("robert", 13)}},
                     {when("open2"), {propTo("car", 2)}},
                     {when("gap4"), {propTo("wq", 2)}}}},
        {.label = "zoom23", .parent = "zoom22", .restore = {{when({"use9", "gap13"}), {propTo("head", 12)}}}},
        {.label = "zoom24",
         .parent = "zoom25",
         .targets = {"hitstobj10"},
         .restore = {{when("use10"), {hide("hitstobj10")}}}},
        // The hen is sent to frame 7 and then to frame 3 in the same entry; the step of frame 7 finds it
        // elsewhere when its 300 ms are up and lapses, so the chain runs once, from frame 3.
        {.label = "zoom25",
         .parent = "bg1",
         .jumps = {{"ccc12", "zoom24", "mole"}},
         .restore = {{when({"use10"}, {"pv3"}), {set("pv3"), propTo("hen", 7)}},
                     {when({"gap14"}, {"pv4"}), {hide("ccc12"), set("pv4"), propTo("hen", 3)}},
                     {when("gap20"), {hide("ccc12"), propTo("hen", 8)}},
                     {when("th22"), {hide("ccc12"), propTo("hen", 9)}}}},
        {.label = "zoom26", .parent = "zoom25", .restore = {{when("use10"), {propTo("dog", 8)}}}},
        {.label = "zoom27",
         .parent = "bg1",
         .targets = {"hitstobj11"},
         .restore = {{when("use11"), {hide("hitstobj11"), propTo("box", 6)}}}},
        {.label = "zoom28", .parent = "bg1", .things = {"thing32"}},
        {.label = "zoom29", .parent = "bg1", .restore = {{when("gap8"), {propTo("paint", 2)}}}},
        {.label = "zoom30", .parent = "bg1", .things = {"thing36", "thing37"}},
        {.label = "zoom31", .parent = "bg1", .things = {"thing38"}},
        {.label = "zoom32", .parent = "zoom33", .targets = boardTargets(), .restore = boardUses()},
        {.label = "zoom33",
         .parent = "bg1",
         .jumps = {{"ee", "zoom32", "mt"}},
         .restore = boardRestore(usesDone(12, 36, {"gap78"}), {hide("ee"), propTo("butter", 2)})},
        {.label = "zoom36", .parent = "bg1", .things = {"thing39"}},
        {.label = "zoom37",
         .parent = "bg1",
         .jumps = {{"ccc9", "zoom38", "ws9w"}, {"ddd", "zoom39", "wopp"}},
         .restore = {{when("open6"),
                      {hide("ddd"), propTo("phone.nob", 2), propTo("phone.c1", 3), propTo("phone.c2", 9),
                       propTo("phone.c3", 2), propTo("phone.c4", 8)}},
                     {when("use37"), {propTo("phone.nob.lock2", 6)}},
                     {when("gap15"), {set("gap16"), propTo("phone.rot", 8), propTo("phone.green", 20)}}}},
        // The computer wakes only on an entry after item 41 has opened the phone, not in the visit that used
        // it; a further click plays the way out again from its start.
        {.label = "zoom38",
         .parent = "zoom37",
         .buttons = {{.child = "cpu",
                      .key = "git",
                      .then = {set("gap15"), propPlay("turn", 2), propPlay("cor", 2)},
                      .when = when("use37")}},
         .restore = {{when("open6"), {propTo("mob", 2)}},
                     {when({"use37"}, {"g15"}), {set("g15"), propTo("mob.lock1", 6)}}}},
        // The keypad is the room's own (escLevel6).
        {.label = "zoom39", .parent = "zoom37"},
        {.label = "zoom40",
         .parent = "bg1",
         .restore = {{when("gap15"), {propTo("door", 2)}},
                     {when("open3"), {propTo("ww", 2)}},
                     {beeDone(), {propTo("ffly", 3)}}}},
    };
}

}  // namespace levels::level06
