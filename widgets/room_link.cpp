/*
 * Finds the room a widget reports to and passes a few operations on to it. The lookup takes the
 * widget's parent or the host's running room and casts it, so a clip of another class gives an
 * empty link just as a missing one does. Each operation tests for that before it touches the room.
 * The link is a plain pointer and does not keep the room alive.
 */
#include "widgets/room_link.h"

#include <string>

#include "engine/names.h"
#include "engine/runtime.h"
#include "room/room.h"
#include "shell/shell.h"

namespace widgets {

RoomLink RoomLink::of(const engine::Clip& widget, Reach reach) {
    if (reach == Reach::Parent) return RoomLink(dynamic_cast<room::Room*>(widget.parent()));
    shell::RoomHost* host = shell::hostOf(widget.runtime());
    return RoomLink(host ? dynamic_cast<room::Room*>(host->runningRoom()) : nullptr);
}

bool RoomLink::flag(std::string_view name) const { return room_ && room_->isSet(name); }

void RoomLink::setFlag(std::string_view name) const {
    if (room_) room_->setFlag(name, 1);
}

void RoomLink::call(std::string_view operation) const {
    if (room_) room_->callHook(operation);
}

void RoomLink::jump(std::string_view label) const {
    if (room_) room_->gotoView(std::string(label));
}

void RoomLink::childFrame(std::string_view path, int frame) const {
    if (room_) room_->childToFrame(path, frame);
}

engine::Clip* RoomLink::clip() const { return room_; }

std::vector<int> RoomLink::list(std::string_view name) const {
    // A room keeps a list of whole numbers as the counters name1, name2 ...; 0 is no entry.
    std::vector<int> entries;
    if (!room_) return entries;
    for (int k = 1;; ++k) {
        // Reading stops at the first gap: counters 4, 7, 0 give {4, 7}, and a fourth counter is
        // not looked at.
        std::optional<int> v = room_->lookup(engine::composeName(name, k));
        if (!v || *v == 0) return entries;
        entries.push_back(*v);
    }
}

void RoomLink::wirePickup(engine::Clip& thing) const {
    if (room_) room_->wireThing(thing);
}

void RoomLink::removeItem(int item) const {
    if (room_) room_->consumeItem(item);
}

void RoomLink::perform(const std::vector<Step>& steps) const {
    if (!room_) return;
    room::ActionContext context{*room_, *room_};
    room::perform(steps, context);
}

void interAdFun(engine::Runtime& runtime) {
    // The host is found from the runtime alone, so no widget or room is needed here.
    if (shell::RoomHost* host = shell::hostOf(runtime))
        host->interAdFun();
    else
        runtime.diagnostics().error("widget: no root for interAdFun");
}

}  // namespace widgets
