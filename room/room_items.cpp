// Items: pick-up and storing, selection with its glow, use on targets, consuming and the inspection panels.
#include <algorithm>

#include "engine/runtime.h"
#include "room/room.h"
#include "shell/room_host.h"

namespace room {
namespace {

// Where an item carrier on the root waits, left of the stage, once it has handed its item to the bar.
constexpr double kCarrierParkX = -300;

}  // namespace

void Room::pickUpItem(engine::Clip& thing) {
    auto n = gen_.thing.parse(thing.name());
    if (!n || *n < 1 || *n > setup_.items) {
        thing.visible = false;
        runtime().diagnostics().error(symbol().name + ": '" + thing.name() + "' names no item of the room");
        return;
    }
    // Asked before anything changes: takeItem sets the taken flag whether or not a slot is free,
    // and storeItem returns silently when there is none, so without this test a full bar would
    // swallow the item.
    if (!canStore(*n)) return;
    thing.visible = false;
    takeItem(*n);
}

// The taken flag is set first, so the pick-up steps already read the item as taken. They run
// before storeItem, so a slot that a step frees is there for this item to use.
void Room::takeItem(int item) {
    flags_.set(std::string(gen_.takenPrefix) + std::to_string(item));
    ActionContext context{*this, *this};
    perform(setup_.onPickup, context);
    for (const PickupSteps& steps : setup_.pickupSteps)
        if (steps.item == item) perform(steps.then, context);
    storeItem(item);
    const auto& skip = setup_.storedWithoutCompaction;
    if (std::find(skip.begin(), skip.end(), item) == skip.end()) compactInventory();
}

bool Room::canStore(int item) const { return inventory_.slotOf(item) || inventory_.hasFreeSlot(); }

void Room::pickUpStacked(const Stackable& stack, engine::Clip& thing) {
    auto n = stack.thingNumber(gen_.thing, thing.name());
    const std::string taken = n ? stack.takenPrefix + std::to_string(*n) : std::string();
    if (!n || !flags_.declared(taken)) {
        runtime().diagnostics().error(symbol().name + ": '" + thing.name() + "' is no thing of " + stack.key);
        return;
    }
    if (!canStore(stack.item)) return;
    thing.visible = false;
    flags_.set(taken);
    // The counter is shared by the stack's things. With fullAt at 3, the third pick-up takes it
    // from 2 to 3 and sets the full flag before stack.then runs. It must also rise before
    // storeItem, which tells a further copy from the first by it.
    flags_.set(stack.counter, flags_.value(stack.counter) + 1);
    if (!stack.full.empty() && flags_.value(stack.counter) == stack.fullAt) flags_.set(stack.full);
    ActionContext context{*this, *this};
    perform(stack.then, context);
    storeItem(stack.item);
    compactInventory();
}

const Stackable* Room::stackPickup(std::string_view key) const {
    for (const Stackable& s : setup_.stackables)
        if (!s.key.empty() && s.key == key) return &s;
    return nullptr;
}

const Stackable* Room::stackableFor(int item) const {
    for (const Stackable& s : setup_.stackables)
        if (s.item == item) return &s;
    return nullptr;
}

// A counter above 1 means a further copy, for which no new slot is sought: under Stacking::Skip
// nothing happens, otherwise a carrier is made and the item is placed again in the slot it holds.
void Room::storeItem(int item) {
    if (const Stackable* s = stackableFor(item); s && flags_.value(s->counter) > 1) {
        if (gen_.stacking == Stacking::Skip) return;
        if (auto slot = inventory_.slotOf(item)) {
            makeCarrier(item, *slot);
            inventory_.place(item, *slot);
        }
        return;
    }
    if (inventory_.slotOf(item)) return;  // a second copy of an item in the bar
    auto slot = inventory_.findFreeSlot();
    if (!slot) return;
    makeCarrier(item, *slot);
    inventory_.place(item, *slot);
}

// The position is found in global coordinates, from the pointer or the slot's origin, then turned
// into those of the carrier's parent. Only its y is used, since x is the fixed parking place.
void Room::makeCarrier(int item, int slot) {
    if (gen_.carrier != Carrier::OnRootAtSlot && gen_.carrier != Carrier::OnRootAtPointer) return;
    shell::RoomHost* r = root();
    if (!r) return;
    auto carrier = runtime().create(std::string(gen_.carrierPrefix) + std::to_string(item));
    engine::Point at = runtime().pointer();
    if (gen_.carrier == Carrier::OnRootAtSlot)
        if (engine::Clip* s = inventory_.slotClip(slot)) at = s->localToGlobal({0, 0});
    engine::Clip& c = *carrier;
    r->addToRoot(std::move(carrier));
    engine::Point local = c.parent() ? c.parent()->globalToLocal(at) : at;
    c.setPosition(kCarrierParkX, local.y);
}

const Panel* Room::panelFor(int item) const {
    for (const Panel& p : setup_.panels)
        if (p.item == item) return &p;
    return nullptr;
}

void Room::clearHighlights() {
    // A zero in the profile sets no limit of its own. In a room of 7 items, clearItems 0 gives 7,
    // 10 also gives 7, and 4 leaves the glow of items 5 to 7 alone.
    const int slots = std::min(gen_.clearSlots != 0 ? gen_.clearSlots : setup_.items, kSlots);
    const int items = gen_.clearItems != 0 ? std::min(gen_.clearItems, setup_.items) : setup_.items;
    engine::Clip* bar = inventory_.bar();
    if (!bar) return;
    for (int k = 1; k <= slots; ++k)
        if (engine::Clip* s = bar->child(gen_.slot.compose(k))) s->glow.reset();
    for (int n = 1; n <= items; ++n)
        if (engine::Clip* i = bar->child(gen_.item.compose(n))) i->glow.reset();
}

void Room::dropSelection() {
    clearHighlights();
    held_ = 0;
}

void Room::selectItem(int item) {
    if (held_ != 0) dropSelection();
    clearHighlights();
    if (engine::Clip* c = inventory_.itemClip(item)) c->glow = gen_.itemGlow;
    const int slot = inventory_.item(item).refid;
    if (slot >= 1 && slot <= kSlots)
        if (engine::Clip* s = inventory_.slotClip(slot)) s->glow = gen_.slotGlow;
    // Set before the panel opens, because openPanel ends the hold where the profile has
    // openDropsSelection; set afterwards, the item would stay held.
    held_ = item;
    const Panel* panel = panelFor(item);
    // Has to come before openPanel: setHeldFlags asks mayOpen as well, and that turns false once
    // the panel is open, so a panel item would not get its flag.
    if (!gen_.heldFlagPrefix.empty()) setHeldFlags(item, panel);
    if (panel && mayOpen(*panel)) openPanel(*panel);
    ActionContext context{*this, *this};
    perform(setup_.onSelect, context);
}

// Rooms with a held flag per item: a selection clears the flags of the items without a panel (those of
// panel items record for good that their panel was seen) and sets its own, a panel item's only when its
// panel opens.
void Room::setHeldFlags(int item, const Panel* panel) {
    clearHeldFlags();
    if (!panel || mayOpen(*panel)) flags_.set(std::string(gen_.heldFlagPrefix) + std::to_string(item));
}

void Room::clearHeldFlags() {
    if (gen_.heldFlagPrefix.empty()) return;
    for (int n = 1; n <= setup_.items; ++n) {
        std::string name = std::string(gen_.heldFlagPrefix) + std::to_string(n);
        if (!panelFor(n) && flags_.declared(name)) flags_.clear(name);
    }
}

// The first rule in declaration order that passes wins, so a narrower rule must stand before a
// broader one for the same item and target. An empty view or an unset panelOpen or propAt skips
// that test; a prop that can't be found fails it.
const UseRule* Room::matchRule(int item, const std::string& target) const {
    for (const UseRule& r : setup_.useRules) {
        if (r.item != item || r.target != target) continue;
        if (!r.view.empty() && r.view != currentView_) continue;
        if (r.panelOpen && *r.panelOpen != panelShown()) continue;
        if (!r.needs.holds(flags_)) continue;
        if (r.propAt) {
            const engine::Clip* prop = find(r.propAt->path);
            if (!prop || prop->currentFrame() != r.propAt->frame) continue;
        }
        return &r;
    }
    return nullptr;
}

// Level 9's rules take the PanelBlocker on screen as the sign of an open panel: the clips in its panels
// lower it while their panel stays open.
bool Room::panelShown() const {
    if (!gen_.rulesReadBlocker) return panelOpen();
    const engine::Clip* blocker = find(gen_.panelBlocker);
    return blocker && blocker->visible;
}

void Room::useHeldItem(engine::Clip& target) {
    if (held_ == 0) return;
    const UseRule* rule = matchRule(held_, target.name());
    if (rule) {
        applyRule(*rule, target);
    } else if (gen_.missResetsScale) {
        if (engine::Clip* item = inventory_.itemClip(held_)) item->scaleX = item->scaleY = 1;
    }
    // Drop ends the selection on a miss too. KeepUnlessFired clears the glows after a fired rule
    // but leaves held_ as applyRule left it, which is 0 once the rule has used the item up.
    switch (gen_.afterTarget) {
        case AfterTarget::Drop:
            dropSelection();
            break;
        case AfterTarget::KeepUnlessFired:
            if (rule) clearHighlights();
            break;
        case AfterTarget::Keep:
            break;
    }
}

void Room::applyRule(const UseRule& rule, engine::Clip& target) {
    if (rule.clearsHighlights) clearHighlights();
    if (!rule.sets.empty()) flags_.set(rule.sets);
    ActionContext context{*this, *this};
    perform(rule.effects, context);
    // Only props whose rules read this flag are brought up to date, and those the effects move
    // themselves are left out, so that the declared state does not override their motion.
    if (auto v = viewIndex_.find(currentView_); !rule.sets.empty() && v != viewIndex_.end())
        applyPropStates(setup_.views[v->second], &rule.sets, &rule.effects);
    if (rule.hideTarget) target.visible = false;
    for (const std::string& h : rule.hooks) callHook(h);
    if (!rule.keepsItem) {
        letGo();  // what a fired rule leaves glowing is the generation's afterTarget, not the removal's
        consumeItem(rule.item);
    }
    for (int extra : rule.alsoConsume) consumeItem(extra);
}

void Room::consumeItem(int item) {
    emptySlot(item);
    compactInventory();
}

void Room::emptySlot(int item) {
    const std::optional<int> slot = inventory_.slotOf(item);
    if (held_ == item) {
        // The item that moves onto the slot next is not selected, so the slot must not look it.
        held_ = 0;
        if (engine::Clip* s = slot ? inventory_.slotClip(*slot) : nullptr) s->glow.reset();
    }
    if (!slot) return;
    if (engine::Clip* c = inventory_.itemClip(item)) c->visible = false;
    inventory_.freeSlotOf(item);
}

engine::Clip* Room::closeButton(const Panel& panel) {
    engine::Clip* p = require(panel.panel);
    if (!p) return nullptr;
    if (engine::Clip* inside = p->find(panel.close)) return inside;
    return require(panel.close);
}

// Panels are told apart by address, so the argument must be the entry in setup_.panels itself; an
// equal copy would count as closed.
bool Room::panelOpen(const Panel& panel) const {
    return std::ranges::any_of(openPanels_, [&panel](const OpenPanel& open) { return open.panel == &panel; });
}

// A panel without an openFlag needs all others closed. One with a flag may open beside others and
// is held back only by being open itself or by its flag being set, whoever set it.
bool Room::mayOpen(const Panel& panel) const {
    if (panel.openFlag.empty()) return !panelOpen();
    return !panelOpen(panel) && !isSet(panel.openFlag);
}

void Room::openPanel(const Panel& panel) {
    shell::RoomHost* r = root();
    if (r) r->ophide().visible = true;
    if (!gen_.panelBlocker.empty())
        if (engine::Clip* b = require(gen_.panelBlocker)) b->visible = true;
    if (gen_.openDropsSelection) held_ = 0;  // the slot keeps its glow until the panel closes
    // The entry lists the flags this opening sets, which closePanel later gives back. The
    // reference holds only until openPanels_ changes, so it must not be used once the onOpen steps
    // have run.
    OpenPanel& open = openPanels_.emplace_back(OpenPanel{&panel, panel.blocks});
    if (!panel.openFlag.empty()) open.holds.push_back(panel.openFlag);
    for (const std::string& f : open.holds) flags_.set(f);
    if (engine::Clip* item = inventory_.itemClip(panel.item)) item->visible = false;
    engine::Clip* p = require(panel.panel);
    if (!p) return;
    const PanelMotion& m = panelMotion();
    p->visible = true;
    if (m.from) p->setPosition(m.from->x, m.from->y);
    if (m.inSeconds > 0) {
        p->tween(engine::TweenProp::X, m.in.x, m.inSeconds);
        p->tween(engine::TweenProp::Y, m.in.y, m.inSeconds);
    } else {
        p->setPosition(m.in.x, m.in.y);
    }
    ActionContext context{*this, *this};
    perform(panel.onOpen, context);
    if (engine::Clip* close = closeButton(panel)) {
        close->handCursor = true;
        close->on(gen_.press.close, panel.closeKey.empty() ? std::string(gen_.closeKey) : panel.closeKey,
                  [this, which = &panel] { closePanel(*which); });
    }
}

void Room::slideOut(const Panel& panel) {
    engine::Clip* p = require(panel.panel);
    if (!p) return;
    const PanelMotion& m = panelMotion();
    if (m.hideOnClose) {
        p->visible = false;
    } else if (m.outSeconds > 0) {
        p->tween(engine::TweenProp::X, m.out.x, m.outSeconds);
        p->tween(engine::TweenProp::Y, m.out.y, m.outSeconds);
    } else {
        p->setPosition(m.out.x, m.out.y);
    }
}

void Room::sendPanelOut(int item) {
    const Panel* panel = panelFor(item);
    if (!panel) {
        runtime().diagnostics().error(symbol().name + ": item " + std::to_string(item) + " has no panel");
        return;
    }
    // The covers, the flags set at the opening and the onClose steps are left alone here. A later
    // closePanel finds no entry and so clears none of those flags.
    slideOut(*panel);
    std::erase_if(openPanels_, [panel](const OpenPanel& open) { return open.panel == panel; });
}

// If two open panels block the same flag, closing the first leaves it set and closing the second
// clears it. The closing panel's entry must be gone by now, or its own hold would keep the flag.
void Room::releasePanelFlag(const std::string& flag) {
    for (const OpenPanel& open : openPanels_)
        if (std::ranges::find(open.holds, flag) != open.holds.end()) return;
    flags_.clear(flag);
}

void Room::closePanel(const Panel& panel) {
    std::vector<std::string> held;
    // The entry goes first, so that panelOpen below speaks of the other panels only and the covers
    // come down with the last one.
    if (auto it = std::ranges::find(openPanels_, &panel, &OpenPanel::panel); it != openPanels_.end()) {
        held = std::move(it->holds);
        openPanels_.erase(it);
    }
    auto release = [this, &held](const std::string& flag) {
        if (std::ranges::find(held, flag) != held.end()) releasePanelFlag(flag);
    };
    const bool othersOpen = panelOpen();
    if (shell::RoomHost* r = root(); r && !othersOpen) r->ophide().visible = false;
    slideOut(panel);
    if (gen_.closeDropsSelection) held_ = 0;
    if (!gen_.panelBlocker.empty() && !othersOpen) hideChild(gen_.panelBlocker);
    // The openFlag is given back before the onClose steps and the blocks after them, so the steps
    // run while the blocks are not yet released.
    if (!panel.openFlag.empty()) release(panel.openFlag);
    ActionContext context{*this, *this};
    perform(panel.onClose, context);
    for (const std::string& f : panel.blocks) release(f);
    if (gen_.closeShowsItem) closeContainer(panel);
    clearHighlights();
}

// An ordinary panel item comes back to the bar; a container comes back until its content is gone, and
// then leaves the bar once. An item that has left the bar meanwhile stays out of sight.
void Room::closeContainer(const Panel& panel) {
    // Where given, emptiedWhen overrides content. With content 5 alone, the container counts as
    // emptied once the taken flag of item 5 is set.
    const bool container = panel.content != 0 || !panel.emptiedWhen.empty();
    const bool emptied =
        container &&
        (panel.emptiedWhen.empty() ? isSet(std::string(gen_.takenPrefix) + std::to_string(panel.content))
                                   : panel.emptiedWhen.holds(flags_));
    if (!emptied) {
        if (engine::Clip* item = inventory_.itemClip(panel.item); item && inventory_.slotOf(panel.item))
            item->visible = true;
        return;
    }
    // Keeps the removal to one time: without a latch the missing slot shows that the item has
    // left, with one the latch does, and it is set before consumeItem.
    if (panel.latch.empty() ? !inventory_.slotOf(panel.item) : isSet(panel.latch)) return;
    if (!panel.latch.empty()) flags_.set(panel.latch);
    consumeItem(panel.item);
}

}  // namespace room
