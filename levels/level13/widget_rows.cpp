// The widget classes of level 13's own, as rows of the widgets' table.
#include "widgets/families.h"
#include "widgets/latching_dial_lock.h"
#include "widgets/press_sequence.h"
#include "widgets/row.h"
#include "widgets/timing_press.h"

namespace levels::level13 {

using namespace widgets;

// Builds the level's puzzle rows, which read flags as gates and report back through their results.
// Where a release hook is called, its flag is set first, because the hook needs that same flag.
// The child frames equal those the props or panels restore from the flag, so a solved puzzle looks
// the same on return.
std::vector<WidgetRow> widgetRows() {
    std::vector<WidgetRow> t;
    t.push_back(countingLock("puzzlee1", 10, {9, 4, 2, 6}, walkGates({"use2"}),
                             {setFlag("opennumber"), jumpTo("s9")}));
    {
        WidgetRow r = single("puzzleewheel", Family::LatchingDialLock, &make<OrderedLatchLock>);
        r.controls = {"", "z", 3};  // the buttons; wheel K is `puzK.sK`
        r.positions = 5;
        // One target for each of the controls z1 to z3, none above the five positions.
        r.targets = {2, 5, 3};
        r.gates = testGate("ph6");
        r.results = {setFlag("openwheels"), callHook("freefun4"), childFrame("wheelpuzz", 3)};
        r.wiring = 300;
        r.resultDelay = 2000;
        r.advert = Advert::AfterResults;
        r.handler = "click_fun1";
        t.push_back(std::move(r));
    }
    {
        KeyMarks marks;
        marks.frameOnPress = true;
        marks.clearAfter = 300;  // nothing on screen keeps the progress for long
        // Six presses solve it: button 1 twice, button 2 three times, then button 3 once. The ph2
        // gate belongs to the solve, not to the first press.
        WidgetRow r = pressSequence(
            "puzzleecount", {"puz", "s", 3}, {1, 1, 2, 2, 2, 3}, {{"ph2", When::Solve}},
            {setFlag("opengear"), callHook("freefun1"), childFrame("panel5_mc.boxx", 3)}, marks);
        r.mark = kWhiteGlow;
        r.advert = Advert::AfterResults;
        t.push_back(std::move(r));
    }
    {
        // Each of the nine buttons is due once, in rising order, and both gates are listed for the
        // first step and again for the last.
        WidgetRow r =
            pressSequence("puzzleeglow", {"", "s", 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9},
                          {{"ph3", When::FirstStep},
                           {"n2", When::FirstStep},
                           {"ph3", When::LastStep},
                           {"n2", When::LastStep}},
                          {setFlag("openglow"), callHook("freefun2"), childFrame("boxcupboard", 3)}, {});
        r.make = &make<GlowOrderSequence>;
        r.mark = kWhiteGlow;
        // Drops whatever result delay the row came with.
        r.resultDelay.reset();
        r.advert = Advert::AfterResults;
        t.push_back(std::move(r));
    }
    {
        WidgetRow r = single("puzzleeround", Family::TimingPress, &make<RingStopPress>);
        // Pressing arrowclue in its panel clip sets ph4.
        r.gates = testGate("ph4");
        r.results = {setFlag("openround"), callHook("freefun3"), childFrame("roundrot", 4)};
        r.wiring = 300;
        r.advert = Advert::AfterResults;
        t.push_back(std::move(r));
    }
    return t;
}

}  // namespace levels::level13
