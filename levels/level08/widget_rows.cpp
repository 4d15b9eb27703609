// The widget classes of level 8's own, as rows of the widgets' table.
#include "widgets/claw_machine.h"
#include "widgets/families.h"
#include "widgets/latching_dial_lock.h"
#include "widgets/row.h"

namespace levels::level08 {

using namespace widgets;

std::vector<WidgetRow> widgetRows() {
    std::vector<WidgetRow> t;
    t.push_back(dialLock("pz1", 4, 4, {4, 1, 3, 2}, testGate("gap"), {setFlag("open1"), jumpTo("zoom3")}));
    t.push_back(dialLock("pz2", 4, 10, {6, 5, 9, 7}, testGate("open2"),
                         {setFlag("open8"), childFrame("panel4.obj4", 2)}));
    t.push_back(dialLock("pz5", 4, 10, {6, 8, 4, 10}, testGate("gap12"),
                         {setFlag("open5"), callHook("freefun5"), jumpTo("zoom23")}));
    {
        WidgetRow r = single("bulbpz4", Family::LatchingDialLock, &make<ConfirmLatchLock>);
        r.controls = {"", "s", 4};  // the dials; their confirm buttons are `z1`..`z4`, wired after 300 ms
        r.positions = 4;
        r.targets = {3, 2, 4, 3};
        r.gates = testGate("gap10");
        r.results = {setFlag("open41"), callHook("freefun41"), jumpTo("zoom19")};
        r.wiring = 0;
        r.resultDelay = 100;
        r.mark = kLatchGlow;
        t.push_back(std::move(r));
    }
    {
        KeyMarks marks;
        marks.frameOnAccept = true;
        marks.wrongRestarts = false;  // wrong, repeated and spare keys are ignored; the progress stands
        t.push_back(pressSequence("phonepz3", {"", "s", 11}, {1, 2, 3, 4, 5, 6},
                                  {{"gap9", When::FirstStep}, {"gap9", When::Solve}},
                                  {setFlag("open3"), callHook("freefun3"), jumpTo("zoom15")}, marks));
    }
    {
        WidgetRow r = single("toypuz6", Family::ClawMachine, &make<ClawMachine>);
        r.controls = {"", "k", 4};  // right, left, grab, drop
        r.gates = {{"open2", When::Build, false}, {"gap5", When::Test}};
        r.results = {setFlag("open2"), callHook("freefun2")};
        r.wiring = 100;
        r.advert = Advert::Never;
        t.push_back(std::move(r));
    }
    return t;
}

}  // namespace levels::level08
