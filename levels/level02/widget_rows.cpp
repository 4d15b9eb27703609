// The widget classes of level 2's own, as rows of the widgets' table.
#include "widgets/counting_dial_lock.h"
#include "widgets/families.h"
#include "widgets/row.h"

namespace levels::level02 {

using namespace widgets;

// Each row gives a lock its solution and the steps that follow solving. A flag stands ahead of the
// jump because the view entered restores from it: ph10 hides hits5 on entering s5.
std::vector<WidgetRow> widgetRows() {
    std::vector<WidgetRow> t;
    t.push_back(roomCountingLock("puzzle1", {"", "s", 6}, 6, {1, 4, 6, 3, 2, 5}, {{"h13", When::Solve}},
                                 {setFlag("ph10"), setFlag("mi2"), callHook("moveinventory"), jumpTo("s5")}));
    t.push_back(roomCountingLock("puzzle2", {"", "s", 10}, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {},
                                 {setFlag("ph11"), jumpTo("s7")}));
    t.push_back(roomCountingLock("puzzle3", {"", "z", 4}, 9, {5, 1, 9, 3}, {{"ph26", When::Solve}},
                                 {setFlag("ph27"), jumpTo("s13")}));
    {
        // Solving this one causes no jump; the view stays and its child moves to frame 2.
        WidgetRow r = roomCountingLock(
            "puzzle4", {"", "z", 4}, 4, {1, 3, 2, 4}, {{"h2", When::Solve}, {"ph25", When::Wiring, false}},
            {setFlag("ph25"), setFlag("mi3"), callHook("moveinventory"), childFrame("puzzle", 2)});
        // Replaces the factory set by roomCountingLock, so this row builds an OpenedBoxLock; the
        // rest of the row is kept.
        r.make = &make<OpenedBoxLock>;
        t.push_back(std::move(r));
    }
    return t;
}

}  // namespace levels::level02
