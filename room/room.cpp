/*
 * Builds a room from its generation and setup and carries out what its clips and steps ask of it.
 * The constructor declares the flags and ties enterView to the frame of each usable view, so
 * gotoView only has to move the room to the label. A declared hook passes from callHook to
 * runHook, which tests its conditions and then performs its steps with the room itself as the
 * clip.
 */
#include "room/room.h"

#include "engine/runtime.h"
#include "shell/room_host.h"
#include "shell/shell.h"

namespace room {

// The inventory is built from setup_ because the parameter has been moved from by then; members
// initialise in declaration order, so setup_ must stay declared before inventory_. A paging given
// by the setup wins over the generation's.
Room::Room(const engine::ClipInit& init, const Generation& gen, RoomSetup setup)
    : Clip(init),
      gen_(gen),
      setup_(std::move(setup)),
      flags_(init.runtime.diagnostics(), init.name.empty() ? init.symbol.name : init.name),
      inventory_(*this, gen, setup_.paging ? *setup_.paging : *gen.paging, setup_.items) {
    flags_.declare(setup_.flags);
    for (std::size_t i = 0; i < setup_.views.size(); ++i) {
        const View& v = setup_.views[i];
        NameUse restored;
        collect(v.restore, restored);
        // Every view gets an entry before a check can skip it, so this list keeps the indexes of
        // setup_.views. Only the top child of a path is kept: "door.handle" gives "door".
        std::set<std::string>& props = restoredProps_.emplace_back();
        for (const auto& [scope, path] : restored.paths) props.insert(path.substr(0, path.find('.')));
        // The first view to use a label keeps it; a later one is reported and gets no script.
        if (!viewIndex_.emplace(v.label, i).second) {
            runtime().diagnostics().error(symbol().name + ": view '" + v.label + "' declared twice");
            continue;
        }
        if (!frameOf(v.label)) {
            runtime().diagnostics().error(symbol().name + ": view '" + v.label + "' has no frame");
            continue;
        }
        if (v.kind == ViewKind::Zoom && v.parent.empty())
            runtime().diagnostics().error(symbol().name + ": close-up '" + v.label + "' has no parent");
        if (startViews_.empty() && v.kind == ViewKind::Main) startViews_.push_back(v.label);
        addFrameScript(v.label, [this, i] { enterView(setup_.views[i]); });
    }
    if (!setup_.startViews.empty()) startViews_ = setup_.startViews;
}

void Room::callHook(std::string_view name) {
    // Tested first, so a hook declared under this name would not be reached. A declared hook ends
    // the search even when its own conditions stop it.
    if (name == gen_.compactName) {
        compactInventory();
        return;
    }
    for (const Hook& h : setup_.hooks)
        if (h.name == name) {
            runHook(h);
            return;
        }
    if (callOwn(name, {})) return;
    runtime().diagnostics().error(symbol().name + ": no hook '" + std::string(name) + "'");
}

void Room::callMember(std::string_view name, std::span<const int> args) {
    if (!callOwn(name, args))
        runtime().diagnostics().error(symbol().name + ": no member '" + std::string(name) + "' of its own");
}

void Room::runHook(const Hook& hook) {
    // The conditions come before the latch, so a refused call does not use it up. The latch is set
    // before the steps, so a call back into this hook from them ends here.
    if (!hook.needs.holds(flags_)) return;
    if (!hook.latch.empty()) {
        if (flags_.isSet(hook.latch)) return;
        flags_.set(hook.latch);
    }
    if (hook.item != 0) consumeItem(hook.item);
    if (hook.interAd)
        if (shell::RoomHost* r = root()) r->interAdFun();
    ActionContext context{*this, *this};
    perform(hook.then, context);
}

void Room::setFlag(std::string_view name, int value) {
    flags_.set(name, value);
    if (value != 0) return;
    for (OpenPanel& open : openPanels_) std::erase(open.holds, name);
}

void Room::gotoView(const std::string& label) { gotoAndStop(label); }

void Room::childToFrame(std::string_view path, int frame) {
    if (engine::Clip* c = require(path)) c->gotoAndStop(frame);
}

void Room::showBlocker(bool shown) {
    if (gen_.blocker.empty()) return;
    // Counts raises only. They do not nest: one hide undoes any number of them.
    if (shown) ++blockerRaises_;
    if (engine::Clip* b = require(gen_.blocker)) b->visible = shown;
}

void Room::hideChild(std::string_view name) {
    if (engine::Clip* c = require(name)) c->visible = false;
}

std::optional<int> Room::lookup(std::string_view name) const {
    // A declared flag wins over the names answered below, even when they are equal.
    if (const int* v = flags_.find(name)) return *v;
    if (name == gen_.firstRunFlag) return started_ ? 1 : 0;
    if (name == gen_.panelOpenFlag) return panelOpen() ? 1 : 0;
    return inventory_.lookup(name);
}

shell::RoomHost* Room::root() const {
    for (engine::Clip* c = parent(); c; c = c->parent())
        if (auto* host = dynamic_cast<shell::RoomHost*>(c)) return host;
    runtime().diagnostics().error(symbol().name + ": no root");
    return nullptr;
}

Room* roomOf(engine::Clip& clip) {
    // Starts at the clip itself, so a room finds itself; a clip outside any room falls back to the
    // host's running room.
    for (engine::Clip* c = &clip; c; c = c->parent())
        if (auto* r = dynamic_cast<Room*>(c)) return r;
    if (shell::RoomHost* host = shell::hostOf(clip.runtime()))
        return dynamic_cast<Room*>(host->runningRoom());
    return nullptr;
}

}  // namespace room
