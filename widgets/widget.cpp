/*
 * Carries a puzzle widget from wiring to solved, driven by its table row. Wiring runs at once or
 * after the row's delay, checks the gates, then puts one press handler on each numbered control.
 * Subclasses decide when the puzzle is done and call solve(), which unwires, applies the at-solve
 * steps and then the results, now or later. The row is shared and read-only, so progress has to
 * live in the subclass.
 */
#include "widgets/widget.h"

#include <algorithm>
#include <string>

#include "engine/names.h"
#include "engine/runtime.h"
#include "nature/random_number.h"
#include "shell/shell.h"

namespace widgets {

Widget::Widget(const engine::ClipInit& init, const WidgetContext& context)
    : engine::Clip(init), row_(context.row) {}

// Without a room host the error is logged and the numbers come back in order, so 1 to 3 gives 1,
// 2, 3 and the caller still has a full list.
std::vector<int> Widget::shuffled(int low, int high) const {
    if (shell::RoomHost* host = shell::hostOf(runtime()))
        return nature::randomNumber(host->random()).generateRandom(low, high);
    runtime().diagnostics().error(path() + ": no root to draw a shuffle from");
    std::vector<int> inOrder;
    for (int v = low; v <= high; ++v) inOrder.push_back(v);
    return inOrder;
}

// Gates for another moment pass unread; a gate for this moment fails when there is no room link.
bool Widget::gatesHold(When when) const {
    RoomLink link = room();
    return std::all_of(row_->gates.begin(), row_->gates.end(), [&](const Gate& g) {
        return g.when != when || (link && link.flag(g.flag) == g.value);
    });
}

engine::Clip* Widget::control(int k) const {
    std::string path(row_->controls.container);
    if (!path.empty()) path += '.';
    path += engine::composeName(row_->controls.prefix, k);
    return require(path);
}

void Widget::wireButton(engine::Clip& button, engine::Event press, std::string_view key,
                        std::function<void()> fn) {
    button.handCursor = true;
    button.on(press, std::string(key), std::move(fn));
}

void Widget::unwireButton(engine::Clip& button, engine::Event press, std::string_view key) {
    button.handCursor = false;
    button.off(press, key);
}

void Widget::wireControls(const std::function<void(int)>& onPress) {
    for (int k = 1; k <= row_->controls.count; ++k)
        if (engine::Clip* c = control(k))
            wireButton(*c, row_->press, row_->handler, [onPress, k] { onPress(k); });
}

void Widget::unwireControls() {
    for (int k = 1; k <= row_->controls.count; ++k)
        if (engine::Clip* c = control(k)) unwireButton(*c, row_->press, row_->handler);
}

// Gates are read when the wiring runs, not when it is scheduled, so a flag set during the delay
// counts.
void Widget::wireAtRowMoment(std::function<void(int)> onPress) {
    auto wireNow = [this, onPress = std::move(onPress)] {
        if (gatesHold(When::Wiring)) wireControls(onPress);
    };
    if (row_->wiring)
        after(*row_->wiring, wireNow);
    else
        wireNow();
}

void Widget::applyResults(const std::vector<Step>& steps) const {
    // One lookup for the whole list: a jump in it takes this widget off the screen, but the rest of
    // the list still belongs to the room it was solved in.
    room().perform(steps);
}

void Widget::solve() {
    if (!row_->liveAfterSolve) unwireControls();
    applyResults(row_->atSolve);
    // Taken before the results run, because a jump among them can take this widget off the screen
    // before the advert call.
    engine::Runtime& rt = runtime();
    auto results = [this, &rt] {
        applyResults(row_->results);
        if (row_->advert == Advert::AfterResults) interAdFun(rt);
    };
    if (row_->resultDelay)
        after(*row_->resultDelay, results);
    else
        results();
    // With a delay this runs before the results; without one they have already been applied.
    if (row_->advert == Advert::AtSolve) interAdFun(rt);
}

}  // namespace widgets
