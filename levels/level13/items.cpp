// Level 13's items: the use rules (the bells among them, which keep the wheels' item until the last
// wheel is fitted), the six inspection panels, the four release hooks and the stackable wheels.
#include "levels/level13/setup.h"

namespace levels::level13 {

using namespace room;

namespace {

// A wheel on bell K: the third opens the wheel puzzle; the last wheel in hand takes item 5 away.
UseRule bell(int k) {
    const std::string n = std::to_string(k);
    return {.item = 5,
            .target = "hitobj" + std::to_string(k + 5),
            .needs = when("ggvar"),
            .sets = "use" + std::to_string(k + 5),
            .effects = {addTo("ggcout", -1), propTo("wheelpuzz.bell" + n, 2), showWheelCount(),
                        onlyIf(when({"use6", "use7", "use8"}), {propTo("wheelpuzz", 2), interAd()}),
                        onlyIf(unless("ggcout"), {removeItem(5)})},
            .keepsItem = true};
}

}  // namespace

Action showWheelCount() { return itemShowsCounter(5, "wheel_txt", "ggcout"); }

std::vector<UseRule> useRules() {
    return {
        {.item = 3, .target = "hitobj1", .sets = "use1", .effects = {showBlocker(), propTo("bulbcups", 2)}},
        {.item = 4, .target = "hitobj2", .sets = "use2", .effects = {showBlocker(), propTo("lamp", 2)}},
        {.item = 11, .target = "hitobj3", .sets = "use3", .effects = {showBlocker(), propTo("wheelcups", 2)}},
        {.item = 13,
         .target = "hitobj4",
         .sets = "use4",
         .effects = {showBlocker(), propTo("escapeway", 2), interAd()}},
        {.item = 10, .target = "hitobj5", .sets = "use5", .effects = {showBlocker(), propTo("roundrot", 2)}},
        bell(1),
        bell(2),
        bell(3),
    };
}

std::vector<Panel> panels() {
    return {
        {.item = 1,
         .panel = "panel1_mc",
         .close = "close1",
         .content = 3,
         .latch = "a3",
         .onClose = {{when("ph1"), {itemTo(1, 2)}}}},
        {.item = 6, .panel = "panel2_mc", .close = "close2", .onClose = {{when("ph2"), {itemTo(6, 2)}}}},
        {.item = 7, .panel = "panel3_mc", .close = "close3", .onClose = {{when("ph3"), {itemTo(7, 2)}}}},
        {.item = 8, .panel = "panel4_mc", .close = "close4", .onClose = {{when("ph4"), {itemTo(8, 2)}}}},
        // The box shuts again at every close until the count is solved; it holds two things.
        {.item = 9,
         .panel = "panel5_mc",
         .close = "close5",
         .latch = "a10",
         .onClose = {{when("ph5"), {itemTo(9, 1), propTo("panel5_mc.boxx", 1)}},
                     {when("opengear"), {itemTo(9, 3), propTo("panel5_mc.boxx", 3)}}},
         .emptiedWhen = when({"n10", "k6"})},
        {.item = 12, .panel = "panel6_mc", .close = "close6", .onClose = {{when("ph6"), {itemTo(12, 2)}}}},
    };
}

std::vector<Hook> hooks() {
    return {
        {.name = "freefun1", .needs = when("opengear"), .latch = "fr1", .item = 6},
        {.name = "freefun2", .needs = when("openglow"), .latch = "fr2", .item = 7},
        {.name = "freefun3", .needs = when("openround"), .latch = "fr3", .item = 8},
        {.name = "freefun4", .needs = when("openwheels"), .latch = "fr4", .item = 12},
    };
}

// Each wheel raises the count on item 5; only the first stores the item.
std::vector<Stackable> stackables() {
    return {{.item = 5,
             .counter = "ggcout",
             .key = "addfun1",
             .takenPrefix = "k",
             .thingPrefix = "wheels",
             .fullAt = 3,
             .full = "ggvar",
             .then = {{{}, {showWheelCount()}}}}};
}

}  // namespace levels::level13
