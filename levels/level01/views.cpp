// Level 1's flags and its fifteen views: the wall "bg" with its fourteen hotspots, and the close-ups
// "zs1" to "zs14", each with what its entry wires and how it puts its props back from the flags.
#include "levels/level01/setup.h"
#include "room/lists.h"

namespace levels::level01 {

using namespace room;

std::vector<FlagDecl> flags() {
    return join<FlagDecl>({
        flagRange("temp", 1, kItems),
        flagRange("d", 1, 20),
        {{"n8"}, {"n4"}, {"n2"}},  // removal latches of the container items 8, 4 and 2
    });
}

// The props that show the same state in the wall and in their close-ups (the horse the last step it was
// given); the blue pen box shows another frame up close, so its views say it apart.
std::vector<PropState> propStates() {
    return {
        {"horse",
         {{when("d12"), {propTo("horse", 11)}},
          {when("d13"), {propTo("horse", 21)}},
          {when("d14"), {propTo("horse", 33)}}}},
        {"car", {{when("d7"), {propTo("car", 15)}}}},
        {"teddyBearTbl", {{when("d17"), {propTo("teddyBearTbl", 2)}}}},
        {"flowerWas", {{when("d6"), {propTo("flowerWas", 6)}}}},
        {"cupboard", {{when("d8"), {propTo("cupboard", 3)}}}},
    };
}

std::vector<View> views() {
    return {
        {.label = "bg",
         .kind = ViewKind::Main,
         .hotspots = {{.key = "hitZsFunc1",
                       .routes = {"zs1", "zs2", "zs3", "zs4", "zs5", "zs6", "zs7", "zs8", "zs9", "zs10",
                                  "zs11", "zs12", "zs13", "zs14"}}},
         .restore =
             {
                 {when("d2"), {propTo("bluePenBox", 3)}},
                 {when("temp5"), {hideInRoom("safetyPin")}},
                 {when("temp6"), {hideInRoom("rainbowBook")}},
                 {when("d4"), {propTo("starLamp", 2)}},
                 {when("temp2"), {hideInRoom("shapeBin")}},
                 {when("temp3"), {hideInRoom("bottl")}},
                 {when("temp4"), {hideInRoom("redBook")}},
                 {when("temp1"), {hideInRoom("teddyEye")}},
                 {{}, {showInRoom("timeTxt1")}},
             }},
        {.label = "zs1", .parent = "bg", .restore = {{when("d4"), {propTo("starLight", 2)}}}},
        {.label = "zs2", .parent = "bg"},
        // The horse takes items only once the rainbow book has been read before the close-up was entered.
        {.label = "zs3", .parent = "bg", .targets = {Wire("horse", when("d1"))}},
        {.label = "zs4", .parent = "bg", .targets = {"car"}},
        {.label = "zs5", .parent = "bg", .things = {"thing1"}},
        {.label = "zs6", .parent = "bg", .things = {"thing2"}},
        {.label = "zs7", .parent = "bg", .things = {"thing3", "thing4"}},
        {.label = "zs8", .parent = "bg", .things = {"thing6"}},
        {.label = "zs9", .parent = "bg", .targets = {"flowerWas"}},
        {.label = "zs10", .parent = "bg", .restore = {{{}, {set("d20")}}}},  // the star light's clue seen
        {.label = "zs11", .parent = "bg"},
        {.label = "zs12",
         .parent = "bg",
         .targets = {"bluePenBox"},
         .restore = {{when("d2"), {propTo("bluePenBox", 4)}}}},
        // No latch on the table: a second click sets the same flag and finds it open already.
        {.label = "zs13",
         .parent = "bg",
         .things = {"thing5"},
         .buttons = {{.child = "teddyBearTbl",
                      .key = "openTeddyBearTbl",
                      .then = {set("d17"), propTo("teddyBearTbl", 2)}}}},
        {.label = "zs14", .parent = "bg", .targets = {"door"}},
    };
}

}  // namespace levels::level01
