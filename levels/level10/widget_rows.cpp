// The widget classes of level 10's own, as rows of the widgets' table.
#include "widgets/families.h"
#include "widgets/row.h"
#include "widgets/timing_press.h"

namespace levels::level10 {

using namespace widgets;

std::vector<WidgetRow> widgetRows() {
    std::vector<WidgetRow> t;
    t.push_back(countingLock("puzzleb3", 10, {5, 4, 3, 2}, walkGates({"ph3", "ph4", "ph5", "ph6"}),
                             {setFlag("opennumber"), childFrame("panel2_mc.box", 3)}));
    // The opendoor flag is listed before the jump because the entry of s16 reads it to hide hita1.
    t.push_back(countingLock("puzzleb4", 10, {8, 5, 9, 4}, walkGates({"ph11"}),
                             {setFlag("opendoor"), callHook("freefun1"), jumpTo("s16")}));
    t.push_back(swapTiles("puzzleb1", {1, 2, 3, 4, 5, 6, 7, 8, 9}, testGate("ph12"),
                          {setFlag("openhouse"), jumpTo("s4")}));
    // openred is the last of the photoframe3 rules in propStates, so after the jump to s4 the
    // photo ends on frame 7 whatever earlier flags are set.
    t.push_back(swapTiles("puzzleb2", {1, 2, 3, 4, 5, 6, 7, 8, 9}, testGate("ph13"),
                          {setFlag("openred"), jumpTo("s4")}));
    {
        WidgetRow r = single("puzzlemovedog", Family::TimingPress, &make<StepWindowPress>);
        // There is no jump here, so childFrame shows the solved puzzle at once; frame 3 must match
        // the openanimals rule in propStates, which restores it on later entries.
        r.results = {setFlag("openanimals"), childFrame("catpuz", 3)};
        r.wiring = 300;
        r.advert = Advert::AfterResults;
        r.mark = kGreenGlow;
        t.push_back(std::move(r));
    }
    {
        WidgetRow r = single("puzzleb5", Family::TimingPress, &make<BandPairPress>);
        r.controls = {"", "s", 8};
        r.gates = {{"use3", When::Wiring},
                   {"use4", When::Wiring},
                   {"use5", When::Wiring},
                   {"use6", When::Wiring},
                   {"opencolors", When::Wiring, false}};
        // The flag goes ahead of the jump because entering s43 reads it, hiding hitc and putting
        // starpuz on frame 2.
        r.results = {setFlag("opencolors"), jumpTo("s43")};
        r.wiring = 0;
        r.advert = Advert::AfterResults;
        t.push_back(std::move(r));
    }
    return t;
}

}  // namespace levels::level10
