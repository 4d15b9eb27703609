// Level 12's views: the wall with its twelve hotspots and the twenty-one close-ups, each with what it
// wires and how its entry rebuilds the props from the flags (a later line wins over an earlier one).
// hita3 and hita8 lead to views that stay worth a visit, so they never hide.
#include "levels/level12/setup.h"

namespace levels::level12 {

using namespace room;

namespace {

std::vector<Rule> operator+(std::vector<Rule> a, const std::vector<Rule>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<Rule> bookstand{
    {when("ph1"), {propTo("bookstand", 2)}},
    {when("ph2"), {propTo("bookstand", 3)}},
    {when("ph3"), {propTo("bookstand", 4)}},
};

const std::vector<Rule> scinarry{
    {when("use1"), {propTo("scinarry", 2)}},
    {when("opennature"), {propTo("scinarry", 3)}},
};

// The radio, switched on, with its buttons pressed so far.
const std::vector<Rule> radio{
    {when("use2"), {propTo("radio", 2)}},       {when("ph5"), {propTo("radio.button", 2)}},
    {when("ph6"), {propTo("radio.button", 3)}}, {when("ph7"), {propTo("radio.button", 4)}},
    {when("ph8"), {propTo("radio.button", 5)}},
};

const std::vector<Rule> tv{
    {when("use5"), {propTo("tv", 2)}},
    {when("ph17"), {propTo("tv", 3)}},
    {when("openscinary"), {propTo("tv", 4)}},
};

const std::vector<Rule> rader{{when({"ph49", "ph50"}), {propTo("rader", 3)}}};

const std::vector<Rule> exitDoor{
    {when("use7"), {propTo("escapeway", 4)}},
    {when("ph22"), {propTo("escapeway", 9)}},
};

}  // namespace

std::vector<View> views() {
    return {
        {.label = "bg1",
         .kind = ViewKind::Main,
         .hotspots = {{.prefix = "hit",
                       .key = "hitfun",
                       .routes = {"s1", "s2", "s3", "s43", "s7", "s9", "s11", "s13", "s15", "s17", "s19",
                                  "s22"}}},
         .restore = std::vector<Rule>{{when("n11"), {hide("object11")}}} + bookstand + scinarry +
                    std::vector<Rule>{{when("opennumber"), {propTo("keycups", 2)}}} + radio +
                    std::vector<Rule>{{when("openlevel"), {propTo("coffeecups", 2)}},
                                      {when("opencoffee"), {propTo("woodcups", 2)}},
                                      {when("opencolors"), {propTo("remotecups", 2)}}} +
                    rader + tv + exitDoor + std::vector<Rule>{{when("use8"), {propTo("escapeway", 13)}}}},
        {.label = "s1",
         .parent = "bg1",
         .targets = {"hitobj5"},
         .restore =
             std::vector<Rule>{{when("use5"), {hide("hitobj5"), propTo("tv", 2)}}} +
             std::vector<Rule>{{when("ph17"), {propTo("tv", 3)}}, {when("openscinary"), {propTo("tv", 4)}}}},
        {.label = "s2", .parent = "bg1", .restore = bookstand},
        {.label = "s3",
         .parent = "bg1",
         .jumps = {{.child = "hita1", .label = "s4", .key = "hita1fun"}},
         .restore = {{when("use1"), {hide("hita1"), propTo("scinarry", 2)}},
                     {when("opennature"), {propTo("scinarry", 3)}}}},
        {.label = "s4",
         .parent = "s3",
         .targets = {"hitobj1"},
         .restore = {{when("use1"), {hide("hitobj1"), propTo("scinarry", 2)}}}},
        {.label = "s43", .parent = "bg1", .restore = {{{}, {set("ph4")}}}},
        {.label = "s7",
         .parent = "bg1",
         .jumps = {{.child = "hita2", .label = "s8", .key = "hita2fun"}},
         .restore = {{when("opennumber"), {hide("hita2"), propTo("keycups", 2)}}}},
        {.label = "s8", .parent = "s7"},
        {.label = "s9",
         .parent = "bg1",
         .jumps = {{.child = "hita3", .label = "s10", .key = "hita3fun"}},
         .restore = radio},
        {.label = "s10",
         .parent = "s9",
         .targets = {"hitobj2"},
         .restore = std::vector<Rule>{{when("use2"), {hide("hitobj2")}}} + radio},
        {.label = "s11",
         .parent = "bg1",
         .jumps = {{.child = "hita4", .label = "s12", .key = "hita4fun"}},
         .restore = radio + std::vector<Rule>{{when("openlevel"), {hide("hita4"), propTo("coffeecups", 2)}}}},
        {.label = "s12", .parent = "s11"},
        {.label = "s13",
         .parent = "bg1",
         .jumps = {{.child = "hita5", .label = "s14", .key = "hita5fun"}},
         .restore = {{when("opencoffee"), {hide("hita5"), propTo("woodcups", 2)}}}},
        {.label = "s14", .parent = "s13"},
        {.label = "s15",
         .parent = "bg1",
         .jumps = {{.child = "hita6", .label = "s16", .key = "hita6fun"}},
         .restore = {{when("opencolors"), {hide("hita6"), propTo("remotecups", 2)}}}},
        {.label = "s16", .parent = "s15"},
        {.label = "s17",
         .parent = "bg1",
         .jumps = {{.child = "hita7", .label = "s18", .key = "hita7fun"}},
         .restore = {{when({"ph49", "ph50"}), {hide("hita7"), propTo("rader", 3)}}}},
        {.label = "s18", .parent = "s17"},
        {.label = "s19", .parent = "bg1", .things = {"object11"}},
        {.label = "s21",
         .parent = "s22",
         .targets = {"hitobj7"},
         .restore = rader + std::vector<Rule>{{when("use7"), {hide("hitobj7"), propTo("escapeway", 4)}},
                                              {when("ph22"), {propTo("escapeway", 9)}}}},
        {.label = "s22",
         .parent = "bg1",
         .jumps = {{.child = "hita8", .label = "s21", .key = "hita8fun"},
                   {.child = "hita9", .label = "s23", .key = "hita9fun"}},
         .restore = scinarry + std::vector<Rule>{{when("n11"), {hide("object11")}}} + rader + exitDoor +
                    std::vector<Rule>{{when("use8"), {hide("hita9"), propTo("escapeway", 13)}}}},
        {.label = "s23",
         .parent = "s22",
         .targets = {"hitobj8"},
         .restore = {{when("use8"), {hide("hitobj8"), propTo("escapeway", 4)}}}},
    };
}

}  // namespace levels::level12
