// Level 11's views: the main wall, the second wall behind the passage and their close-ups, each with
// what it wires and how its entry rebuilds the props from the flags (a later line wins over an earlier
// one).
#include "levels/level11/setup.h"

namespace levels::level11 {

using namespace room;

// The props that show the same state wherever they stand: the fish tank, the photo frame and the passage
// on the main wall and its close-ups, the cups, boxes, bulbs and door on the second wall and its
// close-ups, and the things the main wall shows as display copies.
std::vector<PropState> propStates() {
    return {
        {"object1", {{when("n1"), {hide("object1")}}}},
        {"object3", {{when("n3"), {hide("object3")}}}},
        {"object4", {{when("n4"), {hide("object4")}}}},
        {"object10", {{when("n10"), {hide("object10")}}}},
        {"fishtang", {{when("use1"), {propTo("fishtang", 5)}}}},
        // Its frame 4 lowers the blocker, so a frame already pressed goes straight to its last frame:
        // the passage's blocker stays up in "s10".
        {"phframe",
         {
             {when("ph5"), {propTo("phframe", 2)}},
             {when({"use4"}, {"ph6"}), {propTo("phframe", 4)}},
             {when("ph6"), {propTo("phframe", 6)}},
         }},
        // The passage plays once the photo frame has been worked and stays open from its end frame on.
        {"sec_bg",
         {{when({"ph6"}, {"ph7"}), {propPlay("sec_bg", 2)}}, {when("ph7"), {propTo("sec_bg", 15)}}}},
        {"rodboxx", {{when("openfish"), {propTo("rodboxx", 2)}}}},
        {"lettercups", {{when("use5"), {propTo("lettercups", 4)}}, {when("n11"), {propTo("lettercups", 5)}}}},
        {"bulbboxcups",
         {{when("openletter"), {propTo("bulbboxcups", 2)}}, {when("n13"), {propTo("bulbboxcups", 3)}}}},
        {"keysbox", {{when("openarrows"), {propTo("keysbox", 2)}}}},
        {"bulbss", {{when("use6"), {propTo("bulbss", 3)}}}},
        {"escapeway", {{when("use7"), {propTo("escapeway", 4)}}}},
    };
}

// What a view wires, and what a lock's opening or a use makes pointless there.
std::vector<View> views() {
    return {
        {.label = "bg1",
         .kind = ViewKind::Main,
         .hotspots = {{.prefix = "hit",
                       .key = "hitfun",
                       .routes = {"s2", "s3", "s5", "s6", "s43", "s7", "s8", "s10", "s11"}}}},
        {.label = "s1",
         .parent = "s10",
         .hotspots = {{.prefix = "hitj",
                       .key = "hitjfun",
                       .routes = {"s12", "s14", "s17", "s18", "s22", "s22"}}}},
        {.label = "s2", .parent = "bg1", .restore = {{{}, {set("ph1")}}}},
        {.label = "s3", .parent = "bg1", .things = {"object1"}},
        {.label = "s4", .parent = "bg1"},
        {.label = "s5", .parent = "bg1", .targets = {"hitobj1"}},
        {.label = "s6", .parent = "bg1", .things = {"object3"}},
        {.label = "s7", .parent = "bg1", .things = {"object4"}},
        {.label = "s43", .parent = "bg1"},
        {.label = "s8",
         .parent = "bg1",
         .jumps = {{.child = "hita1", .label = "s9", .key = "hita1fun"}},
         .restore = {{when("openfish"), {hide("hita1")}}}},
        {.label = "s9", .parent = "s8"},
        {.label = "s10", .parent = "bg1"},
        {.label = "s11", .parent = "bg1", .things = {"object10"}},
        {.label = "s12",
         .parent = "s1",
         .jumps = {{.child = "hita2", .label = "s24", .key = "hita2fun"},
                   {.child = "hita3", .label = "s13", .key = "hita3fun"}},
         .restore = {{when("openletter"), {hide("hita3")}}}},
        {.label = "s13", .parent = "s12"},
        {.label = "s14", .parent = "s1", .jumps = {{.child = "hita6", .label = "s15", .key = "hita6fun"}}},
        {.label = "s15",
         .parent = "s14",
         .jumps = {{.child = "hita8", .label = "s25", .key = "hita8fun"}},
         .restore = {{when("openarrows"), {hide("hita8")}}}},
        {.label = "s16", .parent = "s22", .targets = {"hitobj6"}},
        {.label = "s17", .parent = "s1", .restore = {{{}, {set("ph11")}}}},
        {.label = "s18", .parent = "s1", .restore = {{{}, {set("ph12")}}}},
        {.label = "s19", .parent = "s4"},
        {.label = "s20", .parent = "s22"},
        {.label = "s21", .parent = "s22", .targets = {"hitobj7"}},
        {.label = "s22",
         .parent = "s1",
         .jumps = {{.child = "hita5", .label = "s16", .key = "hita5fun"},
                   {.child = "hita4", .label = "s21", .key = "hita4fun"}},
         .restore = {{when("use6"), {hide("hita5")}}, {when("use7"), {hide("hita4")}}}},
        {.label = "s24", .parent = "s12", .targets = {"hitobj5"}},
        {.label = "s25", .parent = "s15"},
    };
}

}  // namespace levels::level11
