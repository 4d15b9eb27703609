// The room's start (once per room object, and the light part at every run) and its finish.
#include "room/room.h"
#include "shell/room_host.h"
#include "shell/services.h"

namespace room {

// Everything the bar needs before the first press on a thing or an item, at the room's first entry:
// a delayed start must not wipe what was taken in the meantime.
void Room::setUpBar() {
    barReady_ = true;
    inventory_.reset();
    if (gen_.arrowsOffAtStart) inventory_.arrowsOff(*gen_.arrowsOffAtStart);
    for (int n = 1; n <= setup_.items; ++n) {
        engine::Clip* item = inventory_.itemClip(n);
        if (!item) continue;
        item->handCursor = true;
        item->on(gen_.press.select, gen_.selectKey.key(n), [this, n] { selectItem(n); });
    }
}

void Room::startLevel(bool blockerInUse) {
    shell::RoomHost* r = root();
    // A delayed start may come while a panel opened meanwhile is still open: its covers stay up; so does
    // the blocker of a sequence begun meanwhile.
    const bool panelCovers = gen_.startDelay && panelOpen();
    auto hide = [this, panelCovers, blockerInUse](std::string_view name) {
        if (name.empty() || (panelCovers && name == gen_.panelBlocker) ||
            (blockerInUse && name == gen_.blocker))
            return;
        hideChild(name);
    };
    auto hideOphide = [r, panelCovers] {
        if (r && !panelCovers) r->ophide().visible = false;
    };
    for (std::string_view name : gen_.hideEveryStart) hide(name);
    for (const std::string& name : setup_.hideEveryStart) hide(name);
    if (departs(setup_.ophideEveryStart, gen_.ophideEveryStart)) hideOphide();
    if (departs(setup_.clearsHighlightsEveryStart, gen_.clearHighlightsEveryStart)) clearHighlights();
    if (!started_) {
        started_ = true;
        if (r && gen_.incFuncAtFirstStart) r->incFunc();
        if (departs(setup_.ophideAtFirstStart, gen_.ophideAtFirstStart)) hideOphide();
        for (std::string_view name : gen_.hideAtFirstStart) hide(name);
        for (const std::string& name : setup_.hideAtFirstStart) hide(name);
        if (r) r->startClock(level());
        clearHighlights();
        hide(gen_.panelBlocker);
        held_ = 0;
    }
    ActionContext context{*this, *this};
    perform(setup_.everyStart, context);
}

void Room::endLevel() {
    if (ending_) return;
    ending_ = true;
    shell::RoomHost* r = root();
    if (engine::Clip* back = find(gen_.backButton)) back->visible = false;  // the walls have none
    if (r) r->options().visible = false;
    if (gen_.endHidesBar) {
        hideChild(gen_.bar);
        hideChild(gen_.nextArrow);
        hideChild(gen_.prevArrow);
    }
    if (departs(setup_.endShowsBlocker, gen_.endShowsBlocker)) showBlocker(true);
    if (gen_.endShowsPanelBlocker && !gen_.panelBlocker.empty())
        if (engine::Clip* b = require(gen_.panelBlocker)) b->visible = true;
    if (r) r->completeLevel(level());
    // On the room, not on the exit clip: leaving the exit's view must not stop the level from ending.
    if (gen_.finishDelay > 0)
        after(gen_.finishDelay, [this] { finishLevel(); });
    else
        finishLevel();
}

void Room::stopAllSounds() {
    if (shell::RoomHost* r = root()) r->stopAllSounds();
}

namespace {

// From finishLevel to the root's screen change.
constexpr engine::Millis kFinishToScreen = 500;
// The last built-in level hands over to the final scores rather than to the level-complete page.
constexpr int kLastBuiltInLevel = shell::kFirstDownloadedLevel - 1;

}  // namespace

void Room::finishLevel() {
    shell::RoomHost* r = root();
    if (!r) return;
    if (gen_.finishStopsClock) r->stopClock(level());
    after(kFinishToScreen, [this] {
        if (shell::RoomHost* root = this->root())
            root->jumpTo(level() == kLastBuiltInLevel ? "scorepage" : "escapepage");
    });
}

}  // namespace room
