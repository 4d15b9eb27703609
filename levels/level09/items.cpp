// Level 9's items: the thirteen use rules of leaveObject, the seven inspection panels with what their
// openings keep shut and their closes do, the steps of the pick-ups that free the other panels, and the
// two removal hooks (addf for item 7, freefun1 for the phone).
#include "levels/level09/setup.h"
#include "room/room.h"

namespace levels::level09 {

using namespace room;

namespace {

const std::string kThamb = "pan6_mc.thamb_mc";
const std::string kPots = "poms_mc.poms1_mc";

// The third pot planted, in any order: the pots play on to item 19 and the can leaves the bar.
Action potsTest() {
    return onlyIf(when({"h8", "h17", "h18"}), {propTo("poms_mc", 2), hook("addf"), interAd()});
}

// Closing the phone before its number was taken starts the pad again: the display is emptied now and
// the pad resets itself 100 ms later.
Action emptyPhoneDisplay() { return propText("pan3_mc.phone1_mc.swp_txt", ""); }

}  // namespace

std::vector<UseRule> useRules() {
    return {
        {.item = 5,
         .target = "hitobj1",
         .panelOpen = true,
         .sets = "h5",
         .effects = {propTo("pan_mc", 2)},
         .hideTarget = false},
        {.item = 6,
         .target = "hitobj2",
         .view = "s7",
         .panelOpen = false,
         .sets = "h6",
         .effects = {propTo("cat_mc", 3)}},
        {.item = 15,
         .target = "hitobj3",
         .view = "s17",
         .panelOpen = false,
         .propAt = PropFrame{"mat_mc", 5},
         .sets = "h15",
         .effects = {propTo("mat_mc.lock_mc", 3)}},
        {.item = 16,
         .target = "hitobj4",
         .view = "s16",
         .panelOpen = false,
         .sets = "h16",
         .effects = {propTo("box_mc", 2)}},
        {.item = 13,
         .target = "hitobj5",
         .panelOpen = true,
         .sets = "h13",
         .effects = {propTo("pan5_mc.jew_mc", 2), showInRoom("panelStop_mc")}},
        {.item = 8,
         .target = "hitobj6",
         .needs = when("t7"),
         .view = "s18",
         .panelOpen = false,
         .sets = "h8",
         .effects = {propTo(kPots + ".pom1_mc", 2), potsTest()}},
        {.item = 17,
         .target = "hitobj8",
         .needs = when("t7"),
         .view = "s18",
         .panelOpen = false,
         .sets = "h17",
         .effects = {propTo(kPots + ".pom3_mc", 2), potsTest()}},
        {.item = 18,
         .target = "hitobj7",
         .needs = when("t7"),
         .view = "s18",
         .panelOpen = false,
         .sets = "h18",
         .effects = {propTo(kPots + ".pom2_mc", 2), potsTest()}},
        {.item = 20,
         .target = "hitobj8",
         .view = "s20",
         .panelOpen = false,
         .sets = "h20",
         .effects = {propTo("door_mc", 2), interAd()},
         .hideTarget = false},
        // Item 1's panel, a chain: each use puts its piece one frame on, where the next target waits.
        {.item = 14,
         .target = "hitobj9",
         .needs = when("color"),
         .panelOpen = true,
         .sets = "h14",
         .effects = {propTo(kThamb, 2)},
         .hideTarget = false},
        {.item = 19,
         .target = "hitobj10",
         .needs = when({"h14", "color"}),
         .panelOpen = true,
         .sets = "h19",
         .effects = {propTo(kThamb, 3)},
         .hideTarget = false},
        {.item = 3,
         .target = "hitobj11",
         .needs = when({"h19", "color"}),
         .panelOpen = true,
         .sets = "h3",
         .effects = {propTo(kThamb, 4)},
         .hideTarget = false},
        {.item = 9,
         .target = "hitobj12",
         .needs = when("h3"),
         .panelOpen = true,
         .sets = "kke",
         .effects = {propTo(kThamb + ".fine_mc", 2)},
         .hideTarget = false},
    };
}

std::vector<Panel> panels() {
    return {
        {.item = 4,
         .panel = "pan_mc",
         .close = "close_mc",
         .content = 6,
         .latch = "aa6",
         .onClose = {{when("h5"), {itemTo(4, 2), propTo("pan_mc", 2)}}},
         .openFlag = "p4",
         .blocks = {"p1", "p2", "p7", "p11", "p12"}},
        {.item = 11,
         .panel = "pan2_mc",
         .close = "close1_mc",
         .content = 13,
         .latch = "aa13",
         .onClose = {{{}, {propTo("pan2_mc", 1)}}, {when("cluee"), {itemTo(11, 2)}}},
         .openFlag = "p11",
         .blocks = {"p1", "p2", "p4", "p7", "p12"}},
        {.item = 12,
         .panel = "pan3_mc",
         .close = "close3_mc",
         .onClose = {{{}, {propTo("pan3_mc", 1)}},
                     {when("c9"), {itemTo(12, 3)}},
                     {unless("c9"),
                      {set("cnlt", 0), emptyPhoneDisplay(), after(100, {propTo("pan3_mc.phone1_mc", 4)})}}},
         .openFlag = "p12",
         .blocks = {"p1", "p2", "p4", "p7", "p11"}},
        {.item = 10,
         .panel = "pan5_mc",
         .close = "close5_mc",
         .content = 14,
         .latch = "aa14",
         .onClose = {{{}, {propTo("pan5_mc", 1)}}, {when("h13"), {itemTo(10, 4)}}},
         .openFlag = "p10",
         .blocks = {"p1", "p2", "p4", "p7", "p11", "p12"}},
        {.item = 2,
         .panel = "pan4_mc",
         .close = "close4_mc",
         .onClose = {{when("c2"), {itemTo(2, 2)}}, {when("t3"), {hideItem(2)}}},
         .openFlag = "p2",
         .blocks = {"p1", "p4", "p7", "p11", "p12"},
         .onOpen = {set("moih"), set("c2")}},
        {.item = 1,
         .panel = "pan6_mc",
         .close = "close6_mc",
         .content = 20,
         .latch = "aa20",
         .onClose = {{{}, {propTo("pan6_mc", 1)}},
                     {when("h14"), {itemTo(1, 2)}},
                     {when("h19"), {itemTo(1, 3)}},
                     {when("h3"), {itemTo(1, 4)}},
                     {when("kke"), {itemTo(1, 5)}}},
         .openFlag = "p1",
         .blocks = {"p2", "p4", "p7", "p10", "p11", "p12"}},
        {.item = 7,
         .panel = "pan7_mc",
         .close = "close7_mc",
         .onClose = {{when("t19"), {hideItem(7)}}},
         .openFlag = "p7",
         .blocks = {"p1", "p2", "p4", "p11", "p12"}},
    };
}

// Taking the content of a panel lowers the PanelBlocker and lets the other panels open while the
// holder's panel stays on screen until its close.
std::vector<PickupSteps> pickupSteps() {
    const Action lower = hideInRoom("panelStop_mc");
    return {
        {.item = 3, .then = {lower}},
        {.item = 6,
         .then = {clear("p1"), clear("p2"), clear("p7"), clear("p10"), clear("p11"), clear("p12"), lower}},
        {.item = 13,
         .then = {clear("p1"), clear("p2"), clear("p4"), clear("p7"), clear("p11"), clear("p12"), lower}},
        {.item = 14,
         .then = {clear("p1"), clear("p2"), clear("p4"), clear("p7"), clear("p11"), clear("p12"), lower}},
        {.item = 19, .then = {panelOut(7), lower}},
        {.item = 20,
         .then = {clear("p2"), clear("p4"), clear("p7"), clear("p10"), clear("p11"), clear("p12"),
                  panelOut(12), lower}},
    };
}

std::vector<Hook> hooks() {
    return {
        {.name = "addf", .item = 7},
        {.name = "freefun1", .needs = when("cluee"), .latch = "fr1", .item = 12},
    };
}

}  // namespace levels::level09
