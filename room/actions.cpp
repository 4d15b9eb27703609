#include "room/actions.h"

#include "room/room.h"
#include "shell/shell.h"

namespace room {

bool Condition::holds(const LevelFlags& flags) const {
    for (const auto& f : all)
        if (!flags.isSet(f)) return false;
    for (const auto& f : none)
        if (flags.isSet(f)) return false;
    return true;
}

Condition when(std::string flag) { return {{std::move(flag)}, {}}; }
Condition when(std::initializer_list<std::string> all, std::initializer_list<std::string> none) {
    return {all, none};
}
Condition unless(std::string flag) { return {{}, {std::move(flag)}}; }

namespace {

using K = Action::Kind;

Action make(K kind, Scope scope, std::string name, int value = 0) {
    Action a{.kind = kind, .scope = scope};
    a.name = std::move(name);
    a.value = value;
    return a;
}

Action forItem(K kind, int item, int value = 0) {
    Action a = make(kind, Scope::Room, {}, value);
    a.item = item;
    return a;
}

engine::Clip* resolve(const Action& a, ActionContext& c) {
    engine::Clip& base = a.scope == Scope::Room ? static_cast<engine::Clip&>(c.room) : c.self;
    return a.name.empty() ? &base : base.require(a.name);
}

// Runs the steps `ms` from now on the room's own clock, with the clip that started them while it is
// still on the stage.
void performOnRoomLater(engine::Millis ms, const std::vector<Action>& then, ActionContext& c) {
    Room* room = &c.room;
    std::weak_ptr<engine::Clip> self = c.detached ? std::weak_ptr<engine::Clip>{} : c.self.weak_from_this();
    room->after(ms, [room, self, then] {
        auto clip = self.lock();
        const bool here = clip && clip->onStage();
        ActionContext later{*room, here ? *clip : *room, !here};
        perform(then, later);
    });
}

bool addressesSelf(const Action& a) {
    return a.scope == Scope::Self && a.kind != K::After && a.kind != K::Custom;
}

void performOne(const Action& a, ActionContext& c) {
    if (c.detached && addressesSelf(a)) return;
    switch (a.kind) {
        case K::SetFlag:
            c.room.setFlag(a.name, a.value);
            break;
        case K::Goto:
            if (engine::Clip* t = resolve(a, c)) t->gotoAndStop(a.value);
            break;
        case K::Play:
            if (engine::Clip* t = resolve(a, c)) {
                if (a.value == 0)
                    t->play();
                else
                    t->gotoAndPlay(a.value);
            }
            break;
        case K::Stop:
            c.self.stop();
            break;
        case K::Show:
        case K::Hide:
            if (engine::Clip* t = resolve(a, c)) t->visible = a.kind == K::Show;
            break;
        case K::ShowBlocker:
        case K::HideBlocker:
            c.room.showBlocker(a.kind == K::ShowBlocker);
            break;
        case K::Jump:
            c.room.gotoView(a.name);
            break;
        case K::Hook:
            c.room.callHook(a.name);
            break;
        case K::InterAd:
            if (shell::Mainclass* r = c.room.root()) r->interAdFun();
            break;
        case K::ItemFrame:
            if (engine::Clip* i = c.room.inventory().itemClip(a.item)) i->gotoAndStop(a.value);
            break;
        case K::ShowItem:
        case K::HideItem:
            if (engine::Clip* i = c.room.inventory().itemClip(a.item)) i->visible = a.kind == K::ShowItem;
            break;
        case K::RemoveItem:
            c.room.consumeItem(a.item);
            break;
        case K::EmptySlot:
            c.room.emptySlot(a.item);
            break;
        case K::PanelOut:
            c.room.sendPanelOut(a.item);
            break;
        case K::AfterOnRoom:
            performOnRoomLater(a.value, a.then, c);
            break;
        case K::After: {
            if (c.detached) {
                performOnRoomLater(a.value, a.then, c);
                break;
            }
            Room* room = &c.room;
            engine::Clip* self = &c.self;
            // Owned by the clip that runs it: a view's clip that is gone by then does nothing.
            c.self.after(a.value, [room, self, then = a.then] {
                ActionContext later{*room, *self};
                perform(then, later);
            });
            break;
        }
        case K::If:
            perform(a.when.holds(c.room.flags()) ? a.then : a.otherwise, c);
            break;
        case K::Custom:
            if (a.fn) a.fn(c);
            break;
    }
}

}  // namespace

Action set(std::string flag, int value) { return make(K::SetFlag, Scope::Room, std::move(flag), value); }
Action clear(std::string flag) { return set(std::move(flag), 0); }
Action toFrame(int frame) { return make(K::Goto, Scope::Self, {}, frame); }
Action playFrom(int frame) { return make(K::Play, Scope::Self, {}, frame); }
Action stop() { return make(K::Stop, Scope::Self, {}); }
Action childTo(std::string path, int frame) { return make(K::Goto, Scope::Self, std::move(path), frame); }
Action propTo(std::string path, int frame) { return make(K::Goto, Scope::Room, std::move(path), frame); }
Action propPlay(std::string path, int frame) { return make(K::Play, Scope::Room, std::move(path), frame); }
Action show(std::string path) { return make(K::Show, Scope::Self, std::move(path)); }
Action hide(std::string path) { return make(K::Hide, Scope::Self, std::move(path)); }
Action showInRoom(std::string path) { return make(K::Show, Scope::Room, std::move(path)); }
Action hideInRoom(std::string path) { return make(K::Hide, Scope::Room, std::move(path)); }
Action showBlocker() { return make(K::ShowBlocker, Scope::Room, {}); }
Action hideBlocker() { return make(K::HideBlocker, Scope::Room, {}); }
Action jump(std::string label) { return make(K::Jump, Scope::Room, std::move(label)); }
Action hook(std::string name) { return make(K::Hook, Scope::Room, std::move(name)); }
Action interAd() { return make(K::InterAd, Scope::Room, {}); }
Action play() { return make(K::Play, Scope::Self, {}, 0); }
Action itemTo(int item, int frame) { return forItem(K::ItemFrame, item, frame); }
Action showItem(int item) { return forItem(K::ShowItem, item); }
Action hideItem(int item) { return forItem(K::HideItem, item); }
Action removeItem(int item) { return forItem(K::RemoveItem, item); }
Action emptySlot(int item) { return forItem(K::EmptySlot, item); }
Action after(engine::Millis ms, std::vector<Action> then) {
    Action a = make(K::After, Scope::Self, {}, static_cast<int>(ms));
    a.then = std::move(then);
    return a;
}
Action afterOnRoom(engine::Millis ms, std::vector<Action> then) {
    Action a = make(K::AfterOnRoom, Scope::Room, {}, static_cast<int>(ms));
    a.then = std::move(then);
    return a;
}
Action panelOut(int item) { return forItem(K::PanelOut, item); }
Action onlyIf(Condition when, std::vector<Action> then, std::vector<Action> otherwise) {
    Action a = make(K::If, Scope::Room, {});
    a.when = std::move(when);
    a.then = std::move(then);
    a.otherwise = std::move(otherwise);
    return a;
}
Action custom(std::function<void(ActionContext&)> fn, NameUse uses) {
    Action a = make(K::Custom, Scope::Self, {});
    a.fn = std::move(fn);
    a.uses = std::move(uses);
    return a;
}

void perform(const std::vector<Action>& actions, ActionContext& context) {
    for (const Action& a : actions) performOne(a, context);
}

void perform(const std::vector<Rule>& rules, ActionContext& context) {
    for (const Rule& r : rules)
        if (r.when.holds(context.room.flags())) perform(r.then, context);
}

void collect(const Condition& condition, NameUse& use) {
    use.flags.insert(condition.all.begin(), condition.all.end());
    use.flags.insert(condition.none.begin(), condition.none.end());
}

void collect(const std::vector<Action>& actions, NameUse& use) {
    for (const Action& a : actions) {
        switch (a.kind) {
            case K::SetFlag:
                use.flags.insert(a.name);
                break;
            case K::Goto:
            case K::Play:
            case K::Show:
            case K::Hide:
                if (!a.name.empty())
                    use.paths.insert({a.scope, a.name});
                else if (a.value > 0)
                    use.selfFrames.insert(a.value);
                break;
            case K::Jump:
                use.labels.insert(a.name);
                break;
            case K::Hook:
                use.hooks.insert(a.name);
                break;
            case K::ItemFrame:
            case K::ShowItem:
            case K::HideItem:
            case K::RemoveItem:
            case K::EmptySlot:
            case K::PanelOut:
                use.items.insert(a.item);
                break;
            case K::Custom:
                use.flags.insert(a.uses.flags.begin(), a.uses.flags.end());
                use.labels.insert(a.uses.labels.begin(), a.uses.labels.end());
                use.hooks.insert(a.uses.hooks.begin(), a.uses.hooks.end());
                use.paths.insert(a.uses.paths.begin(), a.uses.paths.end());
                use.items.insert(a.uses.items.begin(), a.uses.items.end());
                use.selfFrames.insert(a.uses.selfFrames.begin(), a.uses.selfFrames.end());
                break;
            default:
                break;
        }
        collect(a.when, use);
        collect(a.then, use);
        collect(a.otherwise, use);
    }
}

void collect(const std::vector<Rule>& rules, NameUse& use) {
    for (const Rule& r : rules) {
        collect(r.when, use);
        collect(r.then, use);
    }
}

}  // namespace room
