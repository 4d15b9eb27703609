#include "widgets/letter_keypad.h"

#include <array>
#include <cstddef>

namespace widgets {

namespace {
// The letter of each key by key number; entry 0 is unused.
constexpr std::array<std::string_view, 5> kAry2 = {"", "K", "I", "D", "S"};
constexpr std::string_view kWord = "KIDS";
}  // namespace

LetterKeypad::LetterKeypad(const engine::ClipInit& init, const WidgetContext& context)
    : Widget(init, context) {
    if (gatesHold(When::Build)) {
        wireControls([this](int k) { keyFun(k); });
        if (engine::Clip* clear = require("s13"))
            wireButton(*clear, row().press, "clear_fun", [this] { clearFun(); });
    }
    addFrameScript(1, [this] {
        stop();
        if (room().flag("z1")) gotoAndStop(2);  // opened on an earlier visit
    });
    addFrameScript(2, [this] {
        stop();
        engine::Clip* thing = require("thinks27");
        if (!thing) return;
        RoomLink link = room();
        link.wirePickup(*thing);
    });
}

void LetterKeypad::keyFun(int k) {
    engine::Clip* field = text();
    if (!field || k < 1 || k >= static_cast<int>(kAry2.size())) return;
    // The text never grows past the word: what is typed beyond it could never be right.
    if (field->text().size() >= kWord.size()) return;
    field->appendText(kAry2[static_cast<std::size_t>(k)]);
    if (field->text() != kWord || !gatesHold(When::Solve)) return;
    if (engine::Clip* clear = require("s13")) unwireButton(*clear, row().press, "clear_fun");
    solve();
}

void LetterKeypad::clearFun() {
    if (engine::Clip* field = text()) field->setText("");
}

}  // namespace widgets
