// Level 11's views: the main wall, the second wall behind the passage and their close-ups, each with
// what it wires and how its entry rebuilds the props from the flags (a later line wins over an earlier
// one).
#include "levels/level11/setup.h"

namespace levels::level11 {

using namespace room;

namespace {

std::vector<Rule> operator+(std::vector<Rule> a, const std::vector<Rule>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The photo frame of "s43", as every view that shows it rebuilds it. Its frame 4 lowers the blocker, so
// a frame already pressed goes straight to its last frame: the passage's blocker stays up in "s10".
const std::vector<Rule> photoFrame{
    {when("ph5"), {propTo("phframe", 2)}},
    {when({"use4"}, {"ph6"}), {propTo("phframe", 4)}},
    {when("ph6"), {propTo("phframe", 6)}},
};

// The passage plays once the photo frame has been worked and stays open from its end frame on.
const std::vector<Rule> passage{
    {when({"ph6"}, {"ph7"}), {propPlay("sec_bg", 2)}},
    {when("ph7"), {propTo("sec_bg", 15)}},
};

const std::vector<Rule> fishTank{{when("use1"), {propTo("fishtang", 5)}}};

const std::vector<Rule> letterCups{
    {when("use5"), {propTo("lettercups", 4)}},
    {when("n11"), {propTo("lettercups", 5)}},
};

const std::vector<Rule> bulbBox{
    {when("openletter"), {propTo("bulbboxcups", 2)}},
    {when("n13"), {propTo("bulbboxcups", 3)}},
};

const std::vector<Rule> keysBox{{when("openarrows"), {propTo("keysbox", 2)}}};

}  // namespace

std::vector<View> views() {
    return {
        {.label = "bg1",
         .kind = ViewKind::Main,
         .hotspots = {{.prefix = "hit",
                       .key = "hitfun",
                       .routes = {"s2", "s3", "s5", "s6", "s43", "s7", "s8", "s10", "s11"}}},
         .restore = std::vector<Rule>{{when("n1"), {hide("object1")}},
                                      {when("n3"), {hide("object3")}},
                                      {when("n4"), {hide("object4")}},
                                      {when("n10"), {hide("object10")}}} +
                    fishTank + photoFrame + std::vector<Rule>{{when("openfish"), {propTo("rodboxx", 2)}}} +
                    passage},
        {.label = "s1",
         .parent = "s10",
         .hotspots = {{.prefix = "hitj",
                       .key = "hitjfun",
                       .routes = {"s12", "s14", "s17", "s18", "s22", "s22"}}},
         .restore = letterCups + bulbBox + keysBox +
                    std::vector<Rule>{{when("use6"), {propTo("bulbss", 3)}},
                                      {when("use7"), {propTo("escapeway", 4)}}}},
        {.label = "s2", .parent = "bg1", .restore = {{{}, {set("ph1")}}}},
        {.label = "s3", .parent = "bg1", .things = {"object1"}},
        {.label = "s4", .parent = "bg1"},
        {.label = "s5",
         .parent = "bg1",
         .targets = {"hitobj1"},
         .restore = {{when("use1"), {hide("hitobj1"), propTo("fishtang", 5)}},
                     {when("n4"), {hide("object4")}}}},
        {.label = "s6", .parent = "bg1", .things = {"object3"}},
        {.label = "s7", .parent = "bg1", .things = {"object4"}},
        {.label = "s43", .parent = "bg1", .restore = photoFrame},
        {.label = "s8",
         .parent = "bg1",
         .jumps = {{.child = "hita1", .label = "s9", .key = "hita1fun"}},
         .restore = {{when("openfish"), {hide("hita1"), propTo("rodboxx", 2)}}}},
        {.label = "s9", .parent = "s8"},
        {.label = "s10",
         .parent = "bg1",
         .restore = passage + fishTank + photoFrame + std::vector<Rule>{{when("n4"), {hide("object4")}}}},
        {.label = "s11", .parent = "bg1", .things = {"object10"}},
        {.label = "s12",
         .parent = "s1",
         .jumps = {{.child = "hita2", .label = "s24", .key = "hita2fun"},
                   {.child = "hita3", .label = "s13", .key = "hita3fun"}},
         .restore =
             letterCups + std::vector<Rule>{{when("openletter"), {hide("hita3"), propTo("bulbboxcups", 2)}},
                                            {when("n13"), {propTo("bulbboxcups", 3)}}}},
        {.label = "s13", .parent = "s12"},
        {.label = "s14",
         .parent = "s1",
         .jumps = {{.child = "hita6", .label = "s15", .key = "hita6fun"}},
         .restore = keysBox},
        {.label = "s15",
         .parent = "s14",
         .jumps = {{.child = "hita8", .label = "s25", .key = "hita8fun"}},
         .restore = {{when("openarrows"), {hide("hita8"), propTo("keysbox", 2)}}}},
        {.label = "s16",
         .parent = "s22",
         .targets = {"hitobj6"},
         .restore = {{when("use6"), {hide("hitobj6"), propTo("bulbss", 3)}}}},
        {.label = "s17", .parent = "s1", .restore = {{{}, {set("ph11")}}}},
        {.label = "s18", .parent = "s1", .restore = {{{}, {set("ph12")}}}},
        {.label = "s19", .parent = "s4"},
        {.label = "s20", .parent = "s22"},
        {.label = "s21",
         .parent = "s22",
         .targets = {"hitobj7"},
         .restore = {{when("use7"), {hide("hitobj7"), propTo("escapeway", 4)}}}},
        {.label = "s22",
         .parent = "s1",
         .jumps = {{.child = "hita5", .label = "s16", .key = "hita5fun"},
                   {.child = "hita4", .label = "s21", .key = "hita4fun"}},
         .restore = letterCups + bulbBox + keysBox +
                    std::vector<Rule>{{when("use6"), {hide("hita5"), propTo("bulbss", 3)}},
                                      {when("use7"), {hide("hita4"), propTo("escapeway", 4)}}}},
        {.label = "s24",
         .parent = "s12",
         .targets = {"hitobj5"},
         .restore = std::vector<Rule>{{when("use5"), {hide("hitobj5"), propTo("lettercups", 4)}},
                                      {when("n11"), {propTo("lettercups", 5)}}} +
                    bulbBox},
        {.label = "s25", .parent = "s15"},
    };
}

}  // namespace levels::level11
