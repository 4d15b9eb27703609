// Level 10's views: the wall with its twelve hotspots and the eighteen close-ups, each with what it wires
// and how its entry rebuilds the props from the flags (a later line wins over an earlier one).
#include "levels/level10/setup.h"
#include "room/lists.h"

namespace levels::level10 {

using namespace room;

namespace {

// The turning photo of "s4" and its twin on the wall. The one-shot guards ph16 and ph17 let each red
// button's turn play once; the frames the photo passes on its way set its flags again without harm.
std::vector<Rule> photoRule() {
    return {
        {when({"ph12"}, {"ph16"}), {set("ph16"), propTo("photoframe3", 2)}},
        {when("ph14"), {propTo("photoframe3", 5)}},
        {when("openhouse"), {propTo("photoframe3", 1)}},
        {when({"ph13"}, {"ph17"}), {set("ph17"), propTo("photoframe3", 4)}},
        {when("ph15"), {propTo("photoframe3", 6)}},
        {when("openred"), {propTo("photoframe3", 7)}},
    };
}

// The brown pot and its wheel, in the three views that show them.
std::vector<Rule> brownPotRule() {
    return {
        {when("use11"), {propTo("brownpot", 2)}},
        {when("ph18"), {propTo("brownpot", 8), propTo("wheel", 2)}},
        {when("ph19"), {propTo("brownpot", 15), propTo("wheel", 3)}},
        {when("ph20"), {propTo("brownpot", 21), propTo("wheel", 4)}},
    };
}

}  // namespace

std::vector<View> views() {
    return {
        {.label = "bg1",
         .kind = ViewKind::Main,
         .hotspots = {{.routes = {"s1", "s2", "s3", "s4", "s5", "s6", "s43", "s7", "s8", "s12", "s13",
                                  "s16"}}},
         .restore = join<Rule>({
             {
                 {when("ph1"), {propTo("sofa", 2)}},
                 {when("n3"), {hide("object3")}},
                 {when("n4"), {hide("object4")}},
                 {when("use1"), {propTo("photoframe1", 2)}},
                 {when("ph12"), {propTo("redbut1", 2)}},
                 {when("use2"), {propTo("photoframe2", 2)}},
                 {when("ph13"), {propTo("redbut2", 2)}},
             },
             photoRule(),
             {
                 {when("use7"), {propTo("catpuz", 2)}},
                 {when("openanimals"), {propTo("catpuz", 3)}},
                 {when("use3"), {propTo("orange1", 2)}},
                 {when("use4"), {propTo("green1", 2)}},
                 {when("use5"), {propTo("red1", 2)}},
                 {when("use6"), {propTo("blue1", 2)}},
             },
             brownPotRule(),
             {
                 {when("use8"), {propTo("bottcups", 3)}},
                 {when("opencolors"), {propTo("starpuz", 2)}},
                 {when("use9"), {propTo("greenpot", 2)}},
                 {when("opendoor"), {propTo("escapeway", 2)}},
             },
         })},
        {.label = "s1", .parent = "bg1", .restore = {{when("ph1"), {propTo("sofa", 2)}}}},
        {.label = "s2",
         .parent = "bg1",
         .targets = {"hitobj1"},
         .restore = {{when("use1"), {propTo("photoframe1", 2), hide("hitobj1")}},
                     {when("ph12"), {propTo("redbut1", 3)}}}},
        {.label = "s3",
         .parent = "bg1",
         .targets = {"hitobj2"},
         .restore = {{when("use2"), {propTo("photoframe2", 2), hide("hitobj2")}},
                     {when("ph13"), {propTo("redbut2", 3)}}}},
        {.label = "s4", .parent = "bg1", .restore = photoRule()},
        {.label = "s5", .parent = "bg1", .things = {"object3"}},
        {.label = "s6",
         .parent = "bg1",
         .targets = {"hitobj3", "hitobj4", "hitobj5", "hitobj6"},
         .restore = {{when("use3"), {hide("hitobj3"), propTo("orange1", 2)}},
                     {when("use4"), {hide("hitobj4"), propTo("green1", 2)}},
                     {when("use5"), {hide("hitobj5"), propTo("red1", 2)}},
                     {when("use6"), {hide("hitobj6"), propTo("blue1", 2)}}}},
        // Only the room's own child is the jump: the star chart's play button of the same name lies
        // inside starpuz and is the chart's to wire.
        {.label = "s43",
         .parent = "bg1",
         .jumps = {{"hitc", "s20", "hitcfun"}},
         .restore = {{when("opencolors"), {hide("hitc"), propTo("starpuz", 2)}}}},
        {.label = "s7",
         .parent = "bg1",
         .targets = {"hitobj7"},
         .restore = {{when("use7"), {hide("hitobj7"), propTo("catpuz", 2)}},
                     {when("openanimals"), {propTo("catpuz", 3)}}}},
        {.label = "s8",
         .parent = "bg1",
         .targets = {"hitobj11"},
         .jumps = {{"hita", "s11", "hitafun"}},
         .restore =
             join<Rule>({{{when("use8"), {propTo("bottcups", 3)}}, {when("use11"), {hide("hitobj11")}}},
                         brownPotRule()})},
        {.label = "s12", .parent = "bg1", .restore = {{when("ph20"), {propTo("brownpot", 20)}}}},
        {.label = "s11",
         .parent = "s8",
         .targets = {"hitobj8"},
         .restore = join<Rule>({{{when("use8"), {hide("hitobj8"), propTo("bottcups", 3)}}}, brownPotRule()})},
        {.label = "s13",
         .parent = "bg1",
         .targets = {"hitobj9"},
         .restore = {{when("use9"), {propTo("greenpot", 2), hide("hitobj9")}}}},
        {.label = "s10", .parent = "bg1", .things = {"object4"}},
        {.label = "s15", .parent = "s16"},
        {.label = "s16",
         .parent = "bg1",
         .jumps = {{"hita1", "s15", "hita1fun"}},
         .restore = {{when("use2"), {propTo("photoframe2", 2)}},
                     {when("ph13"), {propTo("redbut2", 2)}},
                     {when("n3"), {hide("object3")}},
                     {when("use7"), {propTo("catpuz", 2)}},
                     {when("openanimals"), {propTo("catpuz", 3)}},
                     {when("opendoor"), {hide("hita1"), propTo("escapeway", 2)}}}},
        {.label = "s18", .parent = "s4"},
        {.label = "s19", .parent = "s4"},
        {.label = "s20", .parent = "s43"},
    };
}

}  // namespace levels::level10
