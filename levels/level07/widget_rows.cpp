// The widget classes of level 7's own, as rows of the widgets' table.
#include "widgets/dial_lock.h"
#include "widgets/families.h"
#include "widgets/row.h"

namespace levels::level07 {

using namespace widgets;

// Builds the rows of the level's five puzzle locks, listing each open flag ahead of any jump
// because the view jumped to rebuilds its props from that flag.
std::vector<WidgetRow> widgetRows() {
    std::vector<WidgetRow> t;
    t.push_back(dialLock("ppuuzz1", 3, 3, {3, 1, 2}, testGate("gap"), {setFlag("open1"), jumpTo("zoom3")}));
    t.push_back(dialLock("tolby3", 5, 26, {20, 15, 12, 2, 25}, testGate("gap9"),
                         {setFlag("open3"), callHook("freefun3"), jumpTo("zoom15")}));
    t.push_back(dialLock("clrp4", 4, 4, {3, 4, 3, 2}, testGate("gap5"),
                         {setFlag("open4"), callHook("freefun4"), childFrame("panel9.obj9", 3)}));
    {
        // The solution stays empty because the answer depends on the order in which the player
        // finishes the four objects: finishing object 3 first puts 3 in pusharray1.
        WidgetRow r =
            dialLock("bbbpuz", 4, 4, {}, {}, {setFlag("open5"), callHook("freefun5"), jumpTo("zoom21")});
        r.make = &make<PushOrderLock>;
        t.push_back(std::move(r));
    }
    {
        // Of the two flags tested here, gap31 is set by entering "zoom24".
        WidgetRow r = swapTiles("swappuz2", {16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
                                {{"gap30", When::Test}, {"gap31", When::Test}},
                                {setFlag("open2"), callHook("freefun2"), jumpTo("zoom10")});
        r.mark = kWhiteGlow;
        t.push_back(std::move(r));
    }
    return t;
}

}  // namespace levels::level07
