// The widget classes of level 3's own, as rows of the widgets' table.
#include "widgets/families.h"
#include "widgets/letter_keypad.h"
#include "widgets/row.h"

namespace levels::level03 {

using namespace widgets;

std::vector<WidgetRow> widgetRows() {
    std::vector<WidgetRow> t;
    // d14 is set before the jump because the restore lines of zpg16 read it on entry, to open
    // drawcol and hide n_hit1.
    t.push_back(
        numberLock("numberMode", {"", "num", 4}, {4, 10, 9, 8}, "d12", {setFlag("d14"), jumpTo("zpg16")}));
    // The same order holds for d15, which opens drawopen and hides n_hit2.
    t.push_back(numberLock("numberMode2", {"", "n", 2}, {8, 6}, "d34", {setFlag("d15"), jumpTo("zpg16")}));
    {
        WidgetRow r = single("puzzle", Family::LetterKeypad, &make<LetterKeypad>);
        r.controls = {"", "s", 4};
        r.gates = {{"z1", When::Build, false}, {"z3", When::Solve}};
        // z1 outlasts the keypad's own frame change: firstWall and doorWall restore from it.
        r.results = {childFrame("paswrd", 2), setFlag("z1")};
        r.resultDelay = 100;
        r.press = engine::Event::Click;
        r.handler = "key_fun";
        t.push_back(std::move(r));
    }
    return t;
}

}  // namespace levels::level03
