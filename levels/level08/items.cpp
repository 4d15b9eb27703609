// Level 8's items: the six use rules, the six inspection panels with what each close puts back, and the
// four release hooks.
#include "levels/level08/setup.h"

namespace levels::level08 {

using namespace room;

std::vector<UseRule> useRules() {
    return {
        {.item = 1, .target = "hitstobj1", .sets = "use1", .effects = {propTo("mat", 2)}},
        // The swap box's target lies on its first frame, which the box leaves.
        {.item = 2,
         .target = "hitstobj2",
         .sets = "use2",
         .effects = {propTo("swap", 2)},
         .hideTarget = false},
        {.item = 5, .target = "hitstobj3", .sets = "use3", .effects = {propTo("kor", 2)}},
        {.item = 11, .target = "hitstobj4", .sets = "use4", .effects = {propTo("panel9.obj9", 2)}},
        {.item = 12, .target = "hitstobj5", .sets = "use5", .effects = {propTo("dor", 2), interAd()}},
        {.item = 8, .target = "hitstobj6", .sets = "use6", .effects = {propTo("panel10.obj10", 3)}},
    };
}

std::vector<Panel> panels() {
    // Each close puts the panel's content and the item's icon on the frame of every flag that is set, in
    // the order listed, so the latest stage wins.
    return {
        {.item = 3, .panel = "panel3", .close = "close3"},
        {.item = 4,
         .panel = "panel4",
         .close = "close4",
         .content = 5,
         .latch = "a4",
         .onClose = {{when("gap7"), {propTo("panel4.obj4", 1), itemTo(4, 1)}},
                     {when("open8"), {propTo("panel4.obj4", 2), itemTo(4, 2)}}}},
        {.item = 6,
         .panel = "panel6",
         .close = "close6",
         .onClose = {{when("gap9"), {propTo("panel6.obj6", 2), itemTo(6, 2)}}}},
        {.item = 7, .panel = "panel7", .close = "close7"},
        {.item = 9,
         .panel = "panel9",
         .close = "close9",
         .onClose = {{when("gap12"), {propTo("panel9.obj9", 6), itemTo(9, 6)}}}},
        {.item = 10,
         .panel = "panel10",
         .close = "close10",
         .content = 11,
         .latch = "a11",
         .onClose = {{when("gap13"), {propTo("panel10.obj10", 4), itemTo(10, 4)}},
                     {when("gap14"), {propTo("panel10.obj10", 5), itemTo(10, 5)}},
                     {when("gap15"), {propTo("panel10.obj10", 6), itemTo(10, 6)}},
                     {when("gap16"), {propTo("panel10.obj10", 14), itemTo(10, 14)}}}},
    };
}

std::vector<Hook> hooks() {
    return {
        {.name = "freefun2", .needs = when("open2"), .latch = "fr2", .item = 3},
        {.name = "freefun3", .needs = when("open3"), .latch = "fr3", .item = 6},
        {.name = "freefun41", .needs = when("open41"), .latch = "fr41", .item = 7},
        {.name = "freefun5", .needs = when("open5"), .latch = "fr5", .item = 9},
    };
}

}  // namespace levels::level08
