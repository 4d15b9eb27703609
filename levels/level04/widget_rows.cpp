// The widget classes of level 4's own, as rows of the widgets' table.
#include "widgets/dial_lock.h"
#include "widgets/families.h"
#include "widgets/row.h"

namespace levels::level04 {

using namespace widgets;

// Each row ties a lock's target faces to what solving it does: set an open flag, call a release
// hook where there is one, and jump to a view. Apart from sol9, that flag is the unlock of a
// locker in lockers.cpp and the view is its close-up, so the restore lines on entry show it open.
std::vector<WidgetRow> widgetRows() {
    std::vector<WidgetRow> t;
    t.push_back(sol("sol1", "puz2", {"", "v", 7}, 10, {7, 6, 3, 9, 5, 8, 4}, "pan8",
                    {setFlag("open13"), jumpTo("zoom5")}, 300, false));
    // The flag comes before the hook because freefun7 needs open12; the other rows with a hook
    // keep this order.
    t.push_back(sol("sol2", "foot1fun", {"toycolor.toycolor1", "g", 4}, 7, {4, 7, 5, 2}, "pan11",
                    {setFlag("open12"), callHook("freefun7"), jumpTo("zoom17")}, std::nullopt, true));
    {
        // Its first and last dial take face 1 or 4; the targets hold the first of the two.
        WidgetRow r = sol("sol3", "shfun1", {"", "s", 5}, 8, {1, 5, 3, 2, 1}, "pan7",
                          {setFlag("open11"), jumpTo("zoom15")}, 300, true);
        // Changes only how the widget is made and must precede the move into the table. With those
        // faces, 4 5 3 2 1 solves it as 1 5 3 2 1 does.
        r.make = &make<EitherFaceLock>;
        t.push_back(std::move(r));
    }
    t.push_back(sol("sol4", "pianolockerfun2", {"", "lh", 5}, 8, {2, 1, 5, 4, 6}, "pan14",
                    {setFlag("open10"), jumpTo("zoom16")}, std::nullopt, true));
    t.push_back(sol("sol5", "keylockerfun1", {"", "kb", 4}, 10, {2, 2, 1, 6}, "pan6",
                    {setFlag("open9"), callHook("freefun5"), jumpTo("zoom7")}, 300, false));
    t.push_back(sol("sol6", "colorpuz", {"numb", "q", 4}, 10, {5, 4, 5, 4}, "pan5",
                    {setFlag("open8"), jumpTo("zoom6")}, 500, false));
    t.push_back(sol("sol7", "cupboardpuz", {"", "cb", 4}, 10, {2, 8, 1, 4}, "pan10",
                    {setFlag("open16"), callHook("freefun6"), jumpTo("zoom32")}, std::nullopt, true));
    t.push_back(sol("sol8", "greentblefun", {"", "gt", 4}, 10, {3, 3, 1, 10}, "pan4",
                    {setFlag("open7"), callHook("freefun4"), jumpTo("zoom26")}, 300, false));
    t.push_back(sol("sol9", "boatpuzfun12", {"", "bt", 4}, 4, {3, 2, 4, 1}, "open4",
                    {setFlag("open5"), jumpTo("zoom9")}, std::nullopt, true));
    t.push_back(sol("sol10", "keylockerfun2", {"", "kb", 4}, 10, {2, 10, 10, 2}, "pan2",
                    {setFlag("open2"), callHook("freefun2"), jumpTo("zoom7")}, 300, false));
    // freefun1 releases item 1, the item whose panel sets pan1 on closing.
    t.push_back(sol("sol11", "firstkeylockerfun2", {"", "fkb", 4}, 10, {8, 7, 7, 10}, "pan1",
                    {setFlag("open1"), callHook("freefun1"), jumpTo("zoom2")}, 300, false));
    return t;
}

}  // namespace levels::level04
