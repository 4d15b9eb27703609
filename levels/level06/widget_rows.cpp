// The widget classes of level 6's own, as rows of the widgets' table.
#include "widgets/families.h"
#include "widgets/row.h"
#include "widgets/word_search.h"

namespace levels::level06 {

using namespace widgets;

// The dial locks test flags set elsewhere: gap, gap1 and gap2 on entering zoom1, zoom4 and zoom7,
// and gap11 on frame 2 of item 23's panel content. In the results the flag precedes the jump,
// because the view jumped to reads it on entry: zoom3 needs open1 to hide ccc.
std::vector<WidgetRow> widgetRows() {
    std::vector<WidgetRow> t;
    t.push_back(
        dialLock("agepuz1", 4, 10, {2, 10, 3, 2}, testGate("gap"), {setFlag("open1"), jumpTo("zoom3")}));
    t.push_back(
        dialLock("clrpuz2", 4, 4, {1, 4, 2, 3}, testGate("gap1"), {setFlag("open2"), jumpTo("zoom6")}));
    t.push_back(dialLock("icepuz4", 3, 3, {3, 1, 2}, testGate("gap2"), {setFlag("open4"), jumpTo("zoom9")}));
    // The flag open5 must be set before freefun5 is called, since that hook requires it.
    t.push_back(dialLock("carpuz5", 4, 10, {6, 9, 4, 5}, testGate("gap11"),
                         {setFlag("open5"), callHook("freefun5"), childFrame("panel40.obj40", 2)}));
    {
        WidgetRow r = single("wordpuz", Family::WordSearch, &make<WordSearch>);
        // Here too open3 comes first, so that zoom15 hides ccc5 and shows card on frame 2 when the
        // jump enters it.
        r.results = {setFlag("open3"), jumpTo("zoom15")};
        r.wiring = 0;
        r.resultDelay = 300;
        r.advert = Advert::AfterResults;
        t.push_back(std::move(r));
    }
    return t;
}

}  // namespace levels::level06
