// Level 12's views: the wall with its twelve hotspots and the twenty-one close-ups, each with what it
// wires and how its entry rebuilds the props from the flags (a later line wins over an earlier one).
// Each jump hides once what lies behind it is done, but hita3 and hita8: the radio and the door panel
// stay worth a visit.
#include "levels/level12/setup.h"

namespace levels::level12 {

using namespace room;

namespace {

// A cupboard that its lock opens, shown open wherever it stands.
PropState cupboard(std::string prop, std::string opened) {
    std::vector<Rule> rules{{when(std::move(opened)), {propTo(prop, 2)}}};
    return {std::move(prop), std::move(rules)};
}

// The door: its handle (item 13) and the handle turned.
const std::vector<Rule> door{{when("use7"), {propTo("escapeway", 4)}},
                             {when("ph22"), {propTo("escapeway", 9)}}};

std::vector<Rule> operator+(std::vector<Rule> a, const std::vector<Rule>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

// The props that show the same state wherever they stand. The door is apart: each of its views holds a
// clip of its own, with frames of its own.
std::vector<PropState> propStates() {
    return {
        {"object11", {{when("n11"), {hide("object11")}}}},
        {"bookstand",
         {{when("ph1"), {propTo("bookstand", 2)}},
          {when("ph2"), {propTo("bookstand", 3)}},
          {when("ph3"), {propTo("bookstand", 4)}}}},
        {"scinarry",
         {{when("use1"), {propTo("scinarry", 2)}}, {when("opennature"), {propTo("scinarry", 3)}}}},
        cupboard("keycups", "opennumber"),
        // The radio, switched on, with its buttons pressed so far.
        {"radio",
         {{when("use2"), {propTo("radio", 2)}},
          {when("ph5"), {propTo("radio.button", 2)}},
          {when("ph6"), {propTo("radio.button", 3)}},
          {when("ph7"), {propTo("radio.button", 4)}},
          {when("ph8"), {propTo("radio.button", 5)}}}},
        cupboard("coffeecups", "openlevel"),
        cupboard("woodcups", "opencoffee"),
        cupboard("remotecups", "opencolors"),
        {"rader", {{when({"ph49", "ph50"}), {propTo("rader", 3)}}}},
        {"tv",
         {{when("use5"), {propTo("tv", 2)}},
          {when("ph17"), {propTo("tv", 3)}},
          {when("openscinary"), {propTo("tv", 4)}}}},
    };
}

std::vector<View> views() {
    return {
        {.label = "bg1",
         .kind = ViewKind::Main,
         .hotspots = {{.routes = {"s1", "s2", "s3", "s43", "s7", "s9", "s11", "s13", "s15", "s17", "s19",
                                  "s22"}}},
         .restore = door + std::vector<Rule>{{when("use8"), {propTo("escapeway", 13)}}}},
        {.label = "s1", .parent = "bg1", .targets = {"hitobj5"}},
        {.label = "s2", .parent = "bg1"},
        {.label = "s3",
         .parent = "bg1",
         .jumps = {{.child = "hita1", .label = "s4", .key = "hita1fun"}},
         .restore = {{when("use1"), {hide("hita1")}}}},
        // The keyhole's own clip: its frame 2 is the key turning, which leads back to "s3".
        {.label = "s4",
         .parent = "s3",
         .targets = {"hitobj1"},
         .restore = {{when("use1"), {propTo("scinarry", 2)}}}},
        {.label = "s43", .parent = "bg1", .restore = {{{}, {set("ph4")}}}},
        {.label = "s7",
         .parent = "bg1",
         .jumps = {{.child = "hita2", .label = "s8", .key = "hita2fun"}},
         .restore = {{when("opennumber"), {hide("hita2")}}}},
        {.label = "s8", .parent = "s7"},
        {.label = "s9", .parent = "bg1", .jumps = {{.child = "hita3", .label = "s10", .key = "hita3fun"}}},
        {.label = "s10", .parent = "s9", .targets = {"hitobj2"}},
        {.label = "s11",
         .parent = "bg1",
         .jumps = {{.child = "hita4", .label = "s12", .key = "hita4fun"}},
         .restore = {{when("openlevel"), {hide("hita4")}}}},
        {.label = "s12", .parent = "s11"},
        {.label = "s13",
         .parent = "bg1",
         .jumps = {{.child = "hita5", .label = "s14", .key = "hita5fun"}},
         .restore = {{when("opencoffee"), {hide("hita5")}}}},
        {.label = "s14", .parent = "s13"},
        {.label = "s15",
         .parent = "bg1",
         .jumps = {{.child = "hita6", .label = "s16", .key = "hita6fun"}},
         .restore = {{when("opencolors"), {hide("hita6")}}}},
        {.label = "s16", .parent = "s15"},
        {.label = "s17",
         .parent = "bg1",
         .jumps = {{.child = "hita7", .label = "s18", .key = "hita7fun"}},
         .restore = {{when({"ph49", "ph50"}), {hide("hita7")}}}},
        {.label = "s18", .parent = "s17"},
        {.label = "s19", .parent = "bg1", .things = {"object11"}},
        {.label = "s21", .parent = "s22", .targets = {"hitobj7"}, .restore = door},
        // Entered with the door key used, the door opens and the level ends.
        {.label = "s22",
         .parent = "bg1",
         .jumps = {{.child = "hita8", .label = "s21", .key = "hita8fun"},
                   {.child = "hita9", .label = "s23", .key = "hita9fun"}},
         .restore = door + std::vector<Rule>{{when("use8"), {hide("hita9"), propTo("escapeway", 13)}}}},
        // The exit run's own clip: frame 4 is the key left in the lock.
        {.label = "s23",
         .parent = "s22",
         .targets = {"hitobj8"},
         .restore = {{when("use8"), {propTo("escapeway", 4)}}}},
    };
}

}  // namespace levels::level12
