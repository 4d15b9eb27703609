// Level 13's views: the wall with its nine hotspots and the twenty close-ups, each with what it wires
// and how its entry rebuilds the props from the flags (a later line wins over an earlier one).
#include "levels/level13/setup.h"

namespace levels::level13 {

using namespace room;

namespace {

std::vector<Rule> operator+(std::vector<Rule> a, const std::vector<Rule>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<Rule> taken(std::initializer_list<int> items) {
    std::vector<Rule> rules;
    for (int k : items)
        rules.push_back({when("n" + std::to_string(k)), {hide("object" + std::to_string(k))}});
    return rules;
}

const std::vector<Rule> bulbCups{{when("use1"), {propTo("bulbcups", 4)}},
                                 {when("n4"), {propTo("bulbcups", 5)}}};
const std::vector<Rule> wheelCups{{when("use3"), {propTo("wheelcups", 4)}},
                                  {when("k7"), {propTo("wheelcups", 5)}}};
const std::vector<Rule> lamp{{when("use2"), {propTo("lamp", 3)}}};
const std::vector<Rule> cupboard{{when("opennumber"), {propTo("cupboard1", 2)}}};
// Entered while the glow cupboard is still opening, it plays its opening again.
const std::vector<Rule> glowCupboard{{when({"openglow"}, {"ph7"}), {propTo("boxcupboard", 3)}},
                                     {when("ph7"), {propTo("boxcupboard", 4)}}};
const std::vector<Rule> ringStand{{when("use5"), {propTo("roundrot", 3)}},
                                  {when("openround"), {propTo("roundrot", 4)}}};
const std::vector<Rule> bells{
    {when("use6"), {propTo("wheelpuzz.bell1", 2)}},
    {when("use7"), {propTo("wheelpuzz.bell2", 2)}},
    {when("use8"), {propTo("wheelpuzz.bell3", 2)}},
    {when({"use6", "use7", "use8"}), {propTo("wheelpuzz", 2)}},
    {when("openwheels"), {propTo("wheelpuzz", 3)}},
};

}  // namespace

std::vector<View> views() {
    return {
        {.label = "bg1",
         .kind = ViewKind::Main,
         .hotspots = {{.prefix = "hit",
                       .key = "hitfun",
                       .routes = {"s1", "s3", "s6", "s8", "s11", "s13", "s14", "s17", "s19"}}},
         .restore = taken({1, 2}) + bulbCups + wheelCups + lamp + taken({8, 7}) + cupboard + glowCupboard +
                    ringStand + bells + std::vector<Rule>{{when("use4"), {propTo("escapeway", 4)}}}},
        {.label = "s1",
         .parent = "bg1",
         .jumps = {{.child = "hita2", .label = "s2", .key = "hita2fun"},
                   {.child = "hita3", .label = "s9", .key = "hita3fun"},
                   {.child = "hita4", .label = "s15", .key = "hita4fun"}},
         .restore = taken({1}) + cupboard + taken({8})},
        {.label = "s2", .parent = "s1", .things = {"object1"}},
        {.label = "s3",
         .parent = "bg1",
         .jumps = {{.child = "hita", .label = "s4", .key = "hitafun"},
                   {.child = "hita1", .label = "s5", .key = "hita1fun"}},
         .restore = bulbCups + wheelCups},
        {.label = "s4",
         .parent = "s3",
         .targets = {"hitobj1"},
         .restore = std::vector<Rule>{{when("use1"), {hide("hitobj1")}}} + bulbCups},
        {.label = "s5",
         .parent = "s3",
         .targets = {"hitobj3"},
         .restore = std::vector<Rule>{{when("use3"), {hide("hitobj3")}}} + wheelCups + bulbCups},
        {.label = "s6",
         .parent = "bg1",
         .targets = {"hitobj2"},
         .restore = std::vector<Rule>{{when("use2"), {hide("hitobj2")}}} + lamp + wheelCups},
        {.label = "s43", .parent = "s6"},
        {.label = "s7", .parent = "bg1"},
        {.label = "s8", .parent = "bg1", .things = {"object2"}},
        {.label = "s9",
         .parent = "s1",
         .jumps = {{.child = "hita5", .label = "s10", .key = "hita5fun"}},
         .restore = {{when("opennumber"), {hide("hita5"), propTo("cupboard1", 2)}}}},
        {.label = "s10", .parent = "s9"},
        {.label = "s11",
         .parent = "bg1",
         .jumps = {{.child = "hita6", .label = "s12", .key = "hita6fun"}},
         .restore = taken({7})},
        {.label = "s12", .parent = "s11", .things = {"object7"}},
        {.label = "s13", .parent = "bg1", .restore = glowCupboard},
        {.label = "s14",
         .parent = "bg1",
         .targets = {"hitobj5"},
         .restore = std::vector<Rule>{{when("use5"), {hide("hitobj5")}}} + ringStand},
        {.label = "s15", .parent = "s1", .things = {"object8"}},
        {.label = "s16", .parent = "s15"},
        {.label = "s17",
         .parent = "bg1",
         .targets = {"hitobj6", "hitobj7", "hitobj8"},
         .restore = std::vector<Rule>{{when("use6"), {hide("hitobj6")}},
                                      {when("use7"), {hide("hitobj7")}},
                                      {when("use8"), {hide("hitobj8")}}} +
                    bells},
        {.label = "s18",
         .parent = "s19",
         .targets = {"hitobj4"},
         .restore = {{when("use4"), {hide("hitobj4"), propTo("escapeway", 4)}}}},
        {.label = "s19",
         .parent = "bg1",
         .jumps = {{.child = "hita7", .label = "s18", .key = "hita7fun"}},
         .restore = taken({1}) + cupboard + glowCupboard + ringStand + taken({8, 7}) +
                    std::vector<Rule>{{when("use4"), {hide("hita7"), propTo("escapeway", 4)}}}},
    };
}

}  // namespace levels::level13
