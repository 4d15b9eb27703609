// Level 10's views: the wall with its twelve hotspots and the eighteen close-ups, each with what it wires
// and how its entry rebuilds the props from the flags (a later line wins over an earlier one).
#include "levels/level10/setup.h"

namespace levels::level10 {

using namespace room;

// The props that show the same state wherever they stand. The turning photo of "s4" and its twin on the
// wall: the one-shot guards ph16 and ph17 let each red button's turn play once; the frames the photo
// passes on its way set its flags again without harm. The brown pot's own close-up "s12" shows it apart.
std::vector<PropState> propStates() {
    return {
        {"sofa", {{when("ph1"), {propTo("sofa", 2)}}}},
        {"object3", {{when("n3"), {hide("object3")}}}},
        {"object4", {{when("n4"), {hide("object4")}}}},
        {"photoframe1", {{when("use1"), {propTo("photoframe1", 2)}}}},
        {"photoframe2", {{when("use2"), {propTo("photoframe2", 2)}}}},
        {"redbut2", {{when("ph13"), {propTo("redbut2", 2)}}}},
        {"photoframe3",
         {
             {when({"ph12"}, {"ph16"}), {set("ph16"), propTo("photoframe3", 2)}},
             {when("ph14"), {propTo("photoframe3", 5)}},
             {when("openhouse"), {propTo("photoframe3", 1)}},
             {when({"ph13"}, {"ph17"}), {set("ph17"), propTo("photoframe3", 4)}},
             {when("ph15"), {propTo("photoframe3", 6)}},
             {when("openred"), {propTo("photoframe3", 7)}},
         }},
        {"catpuz", {{when("use7"), {propTo("catpuz", 2)}}, {when("openanimals"), {propTo("catpuz", 3)}}}},
        {"orange1", {{when("use3"), {propTo("orange1", 2)}}}},
        {"green1", {{when("use4"), {propTo("green1", 2)}}}},
        {"red1", {{when("use5"), {propTo("red1", 2)}}}},
        {"blue1", {{when("use6"), {propTo("blue1", 2)}}}},
        {"brownpot",
         {{when("use11"), {propTo("brownpot", 2)}},
          {when("ph18"), {propTo("brownpot", 8)}},
          {when("ph19"), {propTo("brownpot", 15)}},
          {when("ph20"), {propTo("brownpot", 21)}}}},
        {"wheel",
         {{when("ph18"), {propTo("wheel", 2)}},
          {when("ph19"), {propTo("wheel", 3)}},
          {when("ph20"), {propTo("wheel", 4)}}}},
        {"bottcups", {{when("use8"), {propTo("bottcups", 3)}}}},
        {"starpuz", {{when("opencolors"), {propTo("starpuz", 2)}}}},
        {"greenpot", {{when("use9"), {propTo("greenpot", 2)}}}},
        {"escapeway", {{when("opendoor"), {propTo("escapeway", 2)}}}},
    };
}

// What a view shows otherwise: the red buttons (apart in the photos' close-ups) and what a view's use or
// solve makes pointless.
std::vector<View> views() {
    return {
        {.label = "bg1",
         .kind = ViewKind::Main,
         .hotspots = {{.routes = {"s1", "s2", "s3", "s4", "s5", "s6", "s43", "s7", "s8", "s12", "s13",
                                  "s16"}}},
         .restore = {{when("ph12"), {propTo("redbut1", 2)}}}},
        {.label = "s1", .parent = "bg1"},
        {.label = "s2",
         .parent = "bg1",
         .targets = {"hitobj1"},
         .restore = {{when("ph12"), {propTo("redbut1", 3)}}}},
        {.label = "s3",
         .parent = "bg1",
         .targets = {"hitobj2"},
         .restore = {{when("ph13"), {propTo("redbut2", 3)}}}},
        {.label = "s4", .parent = "bg1"},
        {.label = "s5", .parent = "bg1", .things = {"object3"}},
        {.label = "s6", .parent = "bg1", .targets = {"hitobj3", "hitobj4", "hitobj5", "hitobj6"}},
        // Only the room's own child is the jump: the star chart's play button of the same name lies
        // inside starpuz and is the chart's to wire.
        {.label = "s43",
         .parent = "bg1",
         .jumps = {{"hitc", "s20", "hitcfun"}},
         .restore = {{when("opencolors"), {hide("hitc")}}}},
        {.label = "s7", .parent = "bg1", .targets = {"hitobj7"}},
        {.label = "s8", .parent = "bg1", .targets = {"hitobj11"}, .jumps = {{"hita", "s11", "hitafun"}}},
        {.label = "s12", .parent = "bg1", .restore = {{when("ph20"), {propTo("brownpot", 20)}}}},
        {.label = "s11", .parent = "s8", .targets = {"hitobj8"}},
        {.label = "s13", .parent = "bg1", .targets = {"hitobj9"}},
        {.label = "s10", .parent = "bg1", .things = {"object4"}},
        {.label = "s15", .parent = "s16"},
        {.label = "s16",
         .parent = "bg1",
         .jumps = {{"hita1", "s15", "hita1fun"}},
         .restore = {{when("opendoor"), {hide("hita1")}}}},
        {.label = "s18", .parent = "s4"},
        {.label = "s19", .parent = "s4"},
        {.label = "s20", .parent = "s43"},
    };
}

}  // namespace levels::level10
