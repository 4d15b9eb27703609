// The widget classes of level 9's own, as rows of the widgets' table.
#include "widgets/families.h"
#include "widgets/row.h"
#include "widgets/timed_reveal.h"

namespace levels::level09 {

using namespace widgets;

std::vector<WidgetRow> widgetRows() {
    std::vector<WidgetRow> t;
    {
        WidgetRow r = single("sobj10", Family::TimedReveal, &make<TimedReveal>);
        r.advert = Advert::Never;
        t.push_back(std::move(r));
    }
    return t;
}

}  // namespace levels::level09
