// Level 2's inspection panels (items 2, 13, 4 and 15).
#include "levels/level02/setup.h"

namespace levels::level02 {

using namespace room;

std::vector<Panel> panels() {
    Panel card{.item = 2, .panel = "panel1_mc", .close = "close1", .closeKey = "close1func"};
    Panel photo{.item = 13, .panel = "panel2_mc", .close = "close2", .closeKey = "close2func"};
    // Item 4 comes back glued once the paper has been glued, and leaves the bar at the close after item 15
    // has been taken off the paper.
    Panel paper{.item = 4, .panel = "panel3_mc", .close = "close3", .closeKey = "close3func", .content = 15};
    paper.onClose = {Rule{when("ph34"), {itemTo(4, 2)}},
                     Rule{when("n15"), {set("mi4"), hook("moveinventory")}}};
    Panel map{.item = 15, .panel = "panel4_mc", .close = "close4", .closeKey = "close4func"};
    return {card, photo, paper, map};
}

}  // namespace levels::level02
