// Level 13's views: the wall with its nine hotspots and the twenty close-ups, each with what it wires,
// and the props, which show the same state in every view that holds them (a later line wins over an
// earlier one).
#include "levels/level13/setup.h"

namespace levels::level13 {

using namespace room;

namespace {

// Things shown where they lie and as display copies in the views around, hidden once taken.
PropState takenThing(int item) {
    const std::string n = std::to_string(item);
    return {"object" + n, {{when("n" + n), {hide("object" + n)}}}};
}

}  // namespace

std::vector<PropState> propStates() {
    return {
        takenThing(1),
        takenThing(2),
        {"bulbcups", {{when("use1"), {propTo("bulbcups", 4)}}, {when("n4"), {propTo("bulbcups", 5)}}}},
        {"wheelcups", {{when("use3"), {propTo("wheelcups", 4)}}, {when("k7"), {propTo("wheelcups", 5)}}}},
        {"lamp", {{when("use2"), {propTo("lamp", 3)}}}},
        takenThing(8),
        takenThing(7),
        {"cupboard1", {{when("opennumber"), {propTo("cupboard1", 2)}}}},
        // Entered while the glow cupboard is still opening, it plays its opening again.
        {"boxcupboard",
         {{when({"openglow"}, {"ph7"}), {propTo("boxcupboard", 3)}},
          {when("ph7"), {propTo("boxcupboard", 4)}}}},
        {"roundrot", {{when("use5"), {propTo("roundrot", 3)}}, {when("openround"), {propTo("roundrot", 4)}}}},
        {"wheelpuzz",
         {
             {when("use6"), {propTo("wheelpuzz.bell1", 2)}},
             {when("use7"), {propTo("wheelpuzz.bell2", 2)}},
             {when("use8"), {propTo("wheelpuzz.bell3", 2)}},
             {when({"use6", "use7", "use8"}), {propTo("wheelpuzz", 2)}},
             {when("openwheels"), {propTo("wheelpuzz", 3)}},
         }},
        // In "s19" the end frame is the level's end.
        {"escapeway", {{when("use4"), {propTo("escapeway", 4)}}}},
    };
}

std::vector<View> views() {
    return {
        {.label = "bg1",
         .kind = ViewKind::Main,
         .hotspots = {{.routes = {"s1", "s3", "s6", "s8", "s11", "s13", "s14", "s17", "s19"}}}},
        {.label = "s1",
         .parent = "bg1",
         .jumps = {{.child = "hita2", .label = "s2", .key = "hita2fun"},
                   {.child = "hita3", .label = "s9", .key = "hita3fun"},
                   {.child = "hita4", .label = "s15", .key = "hita4fun"}}},
        {.label = "s2", .parent = "s1", .things = {"object1"}},
        {.label = "s3",
         .parent = "bg1",
         .jumps = {{.child = "hita", .label = "s4", .key = "hitafun"},
                   {.child = "hita1", .label = "s5", .key = "hita1fun"}}},
        {.label = "s4", .parent = "s3", .targets = {"hitobj1"}},
        {.label = "s5", .parent = "s3", .targets = {"hitobj3"}},
        {.label = "s6", .parent = "bg1", .targets = {"hitobj2"}},
        {.label = "s43", .parent = "s6"},
        {.label = "s7", .parent = "bg1"},
        {.label = "s8", .parent = "bg1", .things = {"object2"}},
        {.label = "s9",
         .parent = "s1",
         .jumps = {{.child = "hita5", .label = "s10", .key = "hita5fun"}},
         .restore = {{when("opennumber"), {hide("hita5")}}}},
        {.label = "s10", .parent = "s9"},
        {.label = "s11", .parent = "bg1", .jumps = {{.child = "hita6", .label = "s12", .key = "hita6fun"}}},
        {.label = "s12", .parent = "s11", .things = {"object7"}},
        {.label = "s13", .parent = "bg1"},
        {.label = "s14", .parent = "bg1", .targets = {"hitobj5"}},
        {.label = "s15", .parent = "s1", .things = {"object8"}},
        {.label = "s16", .parent = "s15"},
        {.label = "s17", .parent = "bg1", .targets = {"hitobj6", "hitobj7", "hitobj8"}},
        {.label = "s18", .parent = "s19", .targets = {"hitobj4"}},
        {.label = "s19",
         .parent = "bg1",
         .jumps = {{.child = "hita7", .label = "s18", .key = "hita7fun"}},
         .restore = {{when("use4"), {hide("hita7")}}}},
    };
}

}  // namespace levels::level13
