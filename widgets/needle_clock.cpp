/*
 * Turns a needle after the pointer and counts full turns by the marks its tip crosses. A press
 * starts the stage listeners, each move tests the marks and then rotates the needle, and the turn
 * that reaches the target applies atSolve and tries the solve gate.
 */
#include "widgets/needle_clock.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/names.h"

namespace widgets {

namespace {
constexpr int kMarks = 5;
constexpr std::string_view kNeedle = "bigneedle1";
constexpr std::string_view kMoveKey = "needleMove";
constexpr std::string_view kUpKey = "needleUp";
}  // namespace

NeedleClock::NeedleClock(const engine::ClipInit& init, const WidgetContext& context) : Widget(init, context) {
    if (engine::Clip* needle = require(kNeedle))
        wireButton(*needle, engine::Event::Down, row().handler, [this] { press(); });
}

void NeedleClock::press() {
    if (listening_) return;  // one drag at a time
    listening_ = true;
    onStage(engine::Event::Move, std::string(kMoveKey), [this] { move(); });
    onStage(engine::Event::Up, std::string(kUpKey), [this] { release(); });
}

void NeedleClock::stopListening() {
    listening_ = false;
    offStage(engine::Event::Move, kMoveKey);
    offStage(engine::Event::Up, kUpKey);
}

void NeedleClock::release() { stopListening(); }

void NeedleClock::move() {
    markTests();  // against where the previous move left the needle
    engine::Clip* needle = find(kNeedle);
    // The mark tests may have just solved the clock and ended the drag; the needle then stays
    // where it is.
    if (!needle || !listening_) return;
    engine::Point p = mouse();
    double degrees = std::atan2(p.y, p.x) * 180 / std::numbers::pi;
    // Rounds to whole degrees before the offset is added: 44.6 becomes floor(45.1) = 45.
    needle->rotation = std::floor(degrees + 0.5) + row().angleOffset;
}

void NeedleClock::markTests() {
    engine::Clip* tip = require(std::string(kNeedle) + ".hita");
    if (!tip) return;
    auto over = [&](std::string_view mark) {
        const engine::Clip* m = require(mark);
        return m && m->hitTestObject(*tip);
    };
    if (done_) return;
    if (progress_ == 0 && over("hit1") && gatesHold(When::FirstStep)) progress_ = 1;
    // Marks count only in order, so a skipped one holds progress until the tip comes back to it,
    // and touching scr before mark 5 adds no turn.
    for (int mark = 2; mark <= kMarks; ++mark)
        if (progress_ == mark - 1 && over(engine::composeName("hit", mark))) progress_ = mark;
    if (progress_ == kMarks && over("scr")) {
        progress_ = 0;
        ++turns_;
        if (engine::Clip* text = require("wh_tx1")) text->setText(std::to_string(turns_));
        if (turns_ == row().targets.front() && gatesHold(When::LastStep)) {
            applyResults(row().atSolve);
            turns_ = 0;
            done_ = true;
            pairTest();
        }
    }
}

void NeedleClock::pairTest() {
    // What atSolve set already counts in this gate. If the gate fails, the needle can still be
    // dragged, but done_ stops further counting.
    if (!gatesHold(When::Solve)) return;
    if (engine::Clip* needle = require(kNeedle)) unwireButton(*needle, engine::Event::Down, row().handler);
    stopListening();
    applyResults(row().results);
    interAdFun(runtime());
}

}  // namespace widgets
