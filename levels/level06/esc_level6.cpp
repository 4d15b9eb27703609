/*
 * Wires the digit keys and the clear key when "zoom39" is entered, and leads on to "zoom37" once
 * the code is typed. A press reaches mfun, which takes the digit from the key's name, adds it to
 * the display and compares the whole text; clrfun empties both text and count. The flag is set
 * before the view changes.
 */
#include "levels/level06/esc_level6.h"

#include <optional>
#include <string_view>

#include "levels/level06/setup.h"
#include "room/generation.h"

namespace levels::level06 {

namespace {

constexpr std::string_view kCode = "4033";
constexpr int kDisplayPresses = 10;

// The digit of a keypad key: exactly "s" and one digit.
std::optional<char> keyDigit(std::string_view name) {
    if (name.size() != 2 || name[0] != 's' || name[1] < '0' || name[1] > '9') return std::nullopt;
    return name[1];
}

}  // namespace

escLevel6::escLevel6(const engine::ClipInit& init) : Room(init, room::G5, roomSetup()) {}

void escLevel6::viewEntered(const room::View& view) {
    if (view.label == "zoom39") wireKeypad();
}

void escLevel6::wireKeypad() {
    ccnt_ = 0;
    for (char d = '0'; d <= '9'; ++d)
        if (engine::Clip* key = require(std::string("s") + d)) {
            key->handCursor = true;
            key->on(engine::Event::Down, "mfun", [this](engine::InputEvent& e) { mfun(*e.currentTarget); });
        }
    if (engine::Clip* clear = require("clr")) {
        clear->handCursor = true;
        clear->on(engine::Event::Down, "clrfun", [this] { clrfun(); });
    }
}

void escLevel6::mfun(engine::Clip& key) {
    const std::optional<char> digit = keyDigit(key.name());
    engine::Clip* display = require("letter_txt");
    if (!digit || !display) return;
    // The count runs on past ten while the text stops growing. Typing 14033 does not match 4033,
    // so a wrong digit has to be cleared first.
    ++ccnt_;
    if (ccnt_ <= kDisplayPresses) display->appendText(std::string_view(&*digit, 1));
    // Tested after every digit: the code opens only standing alone on the display.
    if (display->text() != kCode || !isSet("gap12")) return;
    setFlag("open6");
    callHook("freefun10");
    gotoView("zoom37");
}

void escLevel6::clrfun() {
    ccnt_ = 0;
    if (engine::Clip* display = require("letter_txt")) display->setText("");
}

}  // namespace levels::level06
