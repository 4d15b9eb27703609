// The widget classes of level 5's own, as rows of the widgets' table.
#include "widgets/drag_reorder.h"
#include "widgets/families.h"
#include "widgets/row.h"

namespace levels::level05 {

using namespace widgets;

// A row that ends in a jump sets its progress flag before jumping, because the entry steps of the
// view it leads to read that flag: with "open1" set, "zoom3" hides "ccc" and puts "table" on frame
// 2.
std::vector<WidgetRow> widgetRows() {
    std::vector<WidgetRow> t;
    t.push_back(
        dialLock("puzz1", 4, 10, {9, 5, 2, 6}, testGate("gap14"), {setFlag("open1"), jumpTo("zoom3")}));
    // This lock makes no jump; it moves the box in the panel to frame 3 instead.
    t.push_back(dialLock("puzz2", 4, 4, {2, 4, 1, 3}, testGate("gap15"),
                         {setFlag("open2"), childFrame("panel1.obj1", 3)}));
    t.push_back(
        dialLock("clrpuzz3", 4, 4, {1, 3, 2, 4}, testGate("gap16"), {setFlag("open3"), jumpTo("zoom8")}));
    t.push_back(
        dialLock("puzz5", 4, 10, {8, 6, 4, 2}, testGate("gap18"), {setFlag("open5"), jumpTo("zoom19")}));
    {
        KeyMarks marks;
        marks.frameOnAccept = true;
        marks.restartClearsFrames = true;
        // "gap4" is tested at building, the other two at the solve.
        WidgetRow r = pressSequence(
            "sympuz", {"", "s", 5}, {1, 2, 3, 4, 5},
            {{"gap4", When::Build}, {"gap17", When::Solve}, {"gap22", When::Solve}},
            {setFlag("open4"), childFrame("ppo.num", 2), childFrame("ppo.s1", 2), childFrame("ppo.s2", 2),
             childFrame("ppo.s3", 2), childFrame("ppo.s4", 2), childFrame("ppo.s5", 2)},
            marks);
        r.mark = kOrangeGlow;
        t.push_back(std::move(r));
    }
    {
        WidgetRow r = single("dragswap", Family::DragReorder, &make<DragReorder>);
        r.controls = {"puzz", "c", 5};
        // The flag belongs to the solve itself, while the jump waits in the results behind the
        // delay of 300, so "zoom19" finds "open6" set.
        r.atSolve = {setFlag("open6")};
        r.results = {jumpTo("zoom19")};
        r.resultDelay = 300;
        t.push_back(std::move(r));
    }
    return t;
}

}  // namespace levels::level05
