// Level 7's views: the wall "bg1" with its eleven hotspots and the close-ups, each with what its entry
// wires and how it rebuilds its props from the flags (a later line wins over an earlier one).
#include "levels/level07/setup.h"

namespace levels::level07 {

using namespace room;

// The buttons of the close-ups that open a deeper one react on a click; hotspots and back on press-down.
constexpr auto kClick = engine::Event::Click;

std::vector<View> views() {
    return {
        {.label = "bg1",
         .kind = ViewKind::Main,
         .hotspots = {{.prefix = "hit",
                       .key = "hitfun",
                       .routes = {"zoom1", "zoom4", "zoom21", "zoom15", "zoom3", "zoom19", "zoom10", "zoom18",
                                  "zoom22", "zoom12", "zoom24"}}},
         // The things on the wall are pictures only: they are taken in the close-ups.
         .restore = {{when("open1"), {propTo("cup", 2)}},
                     {when("th3"), {hide("thing3")}},
                     {when("use2"), {propTo("yel", 2)}},
                     {when("open2"), {propTo("yel", 3)}},
                     {when("gap7"), {propTo("cr", 8)}},
                     {when("th8"), {hide("thing8")}},
                     {when("open3"), {propTo("con", 2)}},
                     {when("th10"), {hide("thing10")}},
                     {when("th11"), {hide("thing11")}},
                     {when("th12"), {hide("thing12")}},
                     {when("th13"), {hide("thing13")}},
                     {when("th20"), {hide("thing20")}},
                     {when("open5"), {propTo("blue", 3)}}}},
        {.label = "zoom1", .parent = "bg1", .things = {"thing8"}, .restore = {{{}, {set("gap")}}}},
        {.label = "zoom2", .parent = "zoom3"},
        {.label = "zoom3",
         .parent = "bg1",
         .jumps = {{"ccc", "zoom2", "wsw", kClick}},
         .restore = {{when("open1"), {hide("ccc"), propTo("tab", 2)}}}},
        {.label = "zoom4",
         .parent = "bg1",
         .jumps = {{"ccc1", "zoom5", "wsw1", kClick}},
         .restore = {{when("th3"), {hide("ccc1"), hide("thing3")}}}},
        {.label = "zoom5", .parent = "zoom4", .things = {"thing3"}},
        {.label = "zoom9",
         .parent = "zoom10",
         .targets = {"hitstobj2"},
         .restore = {{when("use2"), {hide("hitstobj2"), propTo("swap", 2)}}}},
        {.label = "zoom10",
         .parent = "bg1",
         .jumps = {{"ccc2", "zoom9", "w2sw", kClick}},
         .restore = {{when("use2"), {propTo("puzz", 2)}},
                     {when("open2"), {hide("ccc2"), propTo("puzz", 3)}}}},
        {.label = "zoom11",
         .parent = "zoom12",
         .targets = {"hitstobj3"},
         .restore = {{when("use3"), {hide("hitstobj3")}}}},
        // th26 lets the red clip's run start once, on the arrival that the car's run makes.
        {.label = "zoom12",
         .parent = "bg1",
         .jumps = {{"ccc5", "zoom11", "wsw55", kClick}},
         .restore = {{when({"use3"}, {"th26"}), {set("th26"), hide("ccc5"), propTo("red", 6)}},
                     {when("gap7"), {hide("ccc5"), propTo("red", 8)}}}},
        {.label = "zoom14", .parent = "zoom15"},
        {.label = "zoom15",
         .parent = "bg1",
         .jumps = {{"ccc6", "zoom14", "wsw66", kClick}},
         .restore = {{when("open3"), {hide("ccc6"), propTo("pink", 2)}}}},
        {.label = "zoom18", .parent = "bg1", .things = {"thing10", "thing11"}},
        {.label = "zoom19", .parent = "bg1", .things = {"thing12", "thing13"}},
        {.label = "zoom20", .parent = "zoom21"},
        {.label = "zoom21",
         .parent = "bg1",
         .jumps = {{"ccc9", "zoom20", "ws99w", kClick}},
         .restore = {{when("open5"), {hide("ccc9"), propTo("lorry", 3)}}}},
        {.label = "zoom22",
         .parent = "bg1",
         .targets = {"hitstobj9"},
         .restore = {{when("use9"), {hide("hitstobj9")}}}},
        // Entered only at the end of the door's run; it pushes nothing, so it is a main view of its own
        // (a close-up without a parent would be a fault), and it is not the start view.
        {.label = "zoom23",
         .kind = ViewKind::Main,
         .restore = {{when("use9"), {propTo("dr", 6)}}, {when("th20"), {hide("thing20")}}}},
        {.label = "zoom24", .parent = "bg1", .things = {"thing20"}, .restore = {{{}, {set("gap31")}}}},
    };
}

}  // namespace levels::level07
