// The widget classes of level 11's own, as rows of the widgets' table.
#include "widgets/counting_dial_lock.h"
#include "widgets/families.h"
#include "widgets/row.h"
#include "widgets/swap_tiles.h"

namespace levels::level11 {

using namespace widgets;

std::vector<WidgetRow> widgetRows() {
    std::vector<WidgetRow> t;
    t.push_back(countingLock("puzzlec1", 5, {5, 4, 1, 3, 2}, walkGates({"ph1"}),
                             {setFlag("opencolor"), childFrame("panel1_mc.boxx", 3)}));
    // openfish is listed before freefun1 because that hook needs the flag, and before the jump
    // because s8 reads it to hide hita1.
    t.push_back(countingLock("puzzlec2", 7, {3, 5, 1, 3, 6, 4, 6}, walkGates({"ph4"}),
                             {setFlag("openfish"), callHook("freefun1"), jumpTo("s8")}));
    // Letter wheels (A = 1 ... Z = 26) that spell QUILLMAR.
    t.push_back(countingLock("puzzlec3", 26, {17, 21, 9, 12, 12, 13, 1, 18}, walkGates({"ph9"}),
                             {setFlag("openletter"), callHook("freefun2"), jumpTo("s12")}));
    // Entering s17 sets ph11 and entering s18 sets ph12, so this lock depends on both close-ups
    // having been visited.
    t.push_back(countingLock("puzzlec4", 10, {5, 6, 4, 5}, walkGates({"ph11", "ph12"}),
                             {setFlag("openbutter"), childFrame("panel8_mc.bulbbox", 3)}));
    {
        WidgetRow r = swapTiles("puzzlecarrow", {2, 1, 6, 7, 5, 3, 4, 9, 8}, testGate("use6"),
                                {setFlag("openarrows"), jumpTo("s15")});
        // Must follow the swapTiles call, which fills in the row: only the class to build is
        // replaced, while the tile order, the use6 gate and the results stay.
        r.make = &make<ArrowSwapTiles>;
        t.push_back(std::move(r));
    }
    return t;
}

}  // namespace levels::level11
