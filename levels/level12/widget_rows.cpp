// The widget classes of level 12's own, as rows of the widgets' table.
#include "widgets/counting_dial_lock.h"
#include "widgets/families.h"
#include "widgets/row.h"

namespace levels::level12 {

using namespace widgets;

// Ties the level's puzzles to the room's flags, one row at a time. In the lock results the flag
// stands ahead of the jump because the view jumped to tests it: opennumber hides hita2 as s7 is
// entered, and s11, s13 and s15 work the same way.
std::vector<WidgetRow> widgetRows() {
    std::vector<WidgetRow> t;
    t.push_back(countingLock("puzzled1", 10, {6, 10, 3}, walkGates({"opennature"}),
                             {setFlag("opennumber"), jumpTo("s7")}));
    t.push_back(
        countingLock("puzzled2", 4, {3, 4, 1, 2}, walkGates({"ph9"}), {setFlag("openlevel"), jumpTo("s11")}));
    t.push_back(countingLock("puzzled3", 3, {1, 2, 3}, walkGates({"ph13", "ph14", "ph15"}),
                             {setFlag("opencoffee"), callHook("freefun1"), jumpTo("s13")}));
    t.push_back(countingLock("puzzled4", 4, {4, 1, 2, 3}, walkGates({"use4", "ph16"}),
                             {setFlag("opencolors"), callHook("freefun2"), jumpTo("s15")}));
    {
        // Buttons `puz.s1`..`puz.s9` step the indicators `puzz.z1`..`puzz.z9`, which are the dials.
        WidgetRow r = countingLock("puzzled5", 4, {1, 4, 4, 4, 4, 4, 4, 4, 4}, {},
                                   {setFlag("openscinary"), childFrame("tv", 4)});
        // The row keeps the counting lock's targets and results; the buttons replace its controls,
        // and their count of 9 has to match the nine targets.
        r.make = &make<IndicatorLock>;
        r.controls = {"puz", "s", 9};
        t.push_back(std::move(r));
    }
    t.push_back(countingLock("puzzled6", 10, {8, 10, 2}, walkGates({"ph18"}),
                             {setFlag("openjadi"), callHook("freefun3"), childFrame("panel4_mc.jadies", 3)}));
    // Entering s43 sets ph4, and opennature in turn gates puzzled1.
    t.push_back(swapTiles("puzzledswap", {2, 3, 1}, testGate("ph4"),
                          {setFlag("opennature"), childFrame("scinarry", 3)}));
    // View s17 hides hita7 only once ph49 and ph50 are both set.
    t.push_back(needleClock("puzzledclock", 2, "ph49", 260));
    t.push_back(needleClock("puzzled1clock", 3, "ph50", 265));
    return t;
}

}  // namespace levels::level12
