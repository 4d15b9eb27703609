/*
 * Runs two locks that fix dials one by one. In the first, a confirm button or a dial tap runs
 * latchTest and then finalTest, with the latches kept as flags on the room; in the second, a press
 * turns a wheel and walks three latches held in the object itself. Both wait for resultDelay
 * before the results, so their rows must give one.
 */
#include "widgets/latching_dial_lock.h"

#include <cstddef>
#include <string>

#include "engine/names.h"
#include "engine/runtime.h"
#include "room/dial.h"

namespace widgets {

namespace {
constexpr int kConfirmWiring = 300;
constexpr std::string_view kConfirmHandler = "click_fun1";
}  // namespace

// --- bulbpz4 -------------------------------------------------------------------------------------

ConfirmLatchLock::ConfirmLatchLock(const engine::ClipInit& init, const WidgetContext& context)
    : Widget(init, context) {
    wireAtRowMoment([this](int k) { dialTap(k); });
    after(kConfirmWiring, [this] {
        for (int k = 1; k <= row().controls.count; ++k)
            if (engine::Clip* z = require(engine::composeName("z", k)))
                wireButton(*z, engine::Event::Down, kConfirmHandler, [this, k] { confirm(k); });
    });
}

void ConfirmLatchLock::latch(int j) {
    RoomLink link = room();
    link.setFlag(engine::composeName("ll", j));
    for (engine::Clip* c : {control(j), require(engine::composeName("z", j))}) {
        if (!c) continue;
        c->glow = row().mark;
        // The two clips were wired under different handler names, so each is unwired under its
        // own.
        unwireButton(*c, engine::Event::Down, c == control(j) ? row().handler : kConfirmHandler);
    }
}

// Only the dial of the confirm button pressed last can latch, and str_ outlives that press: after
// confirm 2 on a wrong dial, turning dial 2 to its target latches it without a second confirm.
void ConfirmLatchLock::latchTest() {
    for (int j = 1; j <= row().controls.count; ++j) {
        engine::Clip* dial = control(j);
        if (str_ == j && dial && dial->currentFrame() == row().targets[static_cast<std::size_t>(j - 1)] &&
            gatesHold(When::Test))
            latch(j);
    }
}

// True only on the call that opens the lock, so dialTap shows the advert once.
bool ConfirmLatchLock::finalTest() {
    if (solved_) return false;
    RoomLink link = room();
    for (int j = 1; j <= row().controls.count; ++j)
        if (!link.flag(engine::composeName("ll", j))) return false;
    if (!gatesHold(When::Test)) return false;
    // One result per solve: a revisit that already holds every latch opens on its first press, and
    // nothing answers after that.
    solved_ = true;
    for (int j = 1; j <= row().controls.count; ++j) {
        if (engine::Clip* d = control(j)) unwireButton(*d, engine::Event::Down, row().handler);
        if (engine::Clip* z = require(engine::composeName("z", j)))
            unwireButton(*z, engine::Event::Down, kConfirmHandler);
    }
    after(*row().resultDelay, [this] { applyResults(row().results); });
    return true;
}

void ConfirmLatchLock::confirm(int k) {
    str_ = k;
    latchTest();
    finalTest();  // the last latch from a confirm button opens the lock without an advert
}

void ConfirmLatchLock::dialTap(int k) {
    engine::Clip* dial = control(k);
    if (!dial) return;
    room::turnDial(*dial, row().positions);
    latchTest();
    if (finalTest()) interAdFun(runtime());
}

// --- puzzleewheel --------------------------------------------------------------------------------

OrderedLatchLock::OrderedLatchLock(const engine::ClipInit& init, const WidgetContext& context)
    : Widget(init, context) {
    wireAtRowMoment([this](int k) { press(k); });
}

engine::Clip* OrderedLatchLock::wheel(int k) const {
    return require(engine::composeName("puz", k) + "." + engine::composeName("s", k));
}

// Here k counts from 1 and latched_ from 0. The button is unwired so that a latched wheel can't be
// turned off its target.
void OrderedLatchLock::latch(int k) {
    latched_[k - 1] = true;
    if (engine::Clip* holder = require(engine::composeName("puz", k))) holder->gotoAndStop(2);
    if (engine::Clip* button = control(k)) unwireButton(*button, row().press, row().handler);
}

void OrderedLatchLock::press(int k) {
    engine::Clip* w = wheel(k);
    if (!w) return;
    room::turnDial(*w, row().positions);
    // Rising order lets one press latch several wheels: if 2 and 3 already show their targets,
    // turning 1 to its own latches all three, each being the predecessor of the next.
    for (int i = 1; i <= 3; ++i) {
        engine::Clip* wi = wheel(i);
        bool predecessor = i == 1 || latched_[i - 2];
        if (wi && wi->currentFrame() == row().targets[static_cast<std::size_t>(i - 1)] && !latched_[i - 1] &&
            predecessor && gatesHold(When::Test)) {
            latch(i);
            if (i == 3) {
                RoomLink link = room();
                if (engine::Clip* roomClip = link.clip()) {
                    blocker_ = runtime().create("wheelBlocker", "wheelBlocker");
                    // The stage's origin in the room's own coordinates, so the blocker lines up
                    // with the stage even where the room is shifted.
                    engine::Point origin = roomClip->globalToLocal({0, 0});
                    blocker_->setPosition(origin.x, origin.y);
                    blocker_->setSize(runtime().stageSettings().width, runtime().stageSettings().height);
                    roomClip->addChild(blocker_);
                }
                after(*row().resultDelay, [this] { outfun(); });
            }
        }
    }
}

void OrderedLatchLock::outfun() {
    liftBlocker();
    unwireControls();
    applyResults(row().results);
    interAdFun(runtime());
}

void OrderedLatchLock::liftBlocker() {
    if (!blocker_) return;
    // The move empties blocker_, so a second call returns at once, while b keeps the clip alive
    // until it is taken off. The timeout holds its own copy and needs nothing from this object
    // when it runs.
    std::shared_ptr<engine::Clip> b = std::move(blocker_);
    if (onStage()) {
        b->removeFromParent();
        return;
    }
    // Taken off with its view: the room may be in the middle of removing that view's children, so the
    // blocker goes on the next turn.
    runtime().setTimeout(0, [b] { b->removeFromParent(); });
}

// The blocker is a child of the room, not of this widget, so it would not go with the view by
// itself.
void OrderedLatchLock::removedFromStage() { liftBlocker(); }

}  // namespace widgets
