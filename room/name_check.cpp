/*
 * Compares the names a room's declaration uses with the scene data and with the declaration's own
 * flags, hooks and item count, and returns the mismatches as text. Child paths and view labels
 * named directly are looked up on the spot, since the place where they are used decides the frame
 * or symbol to search. Flags, items, hooks and the remaining labels are gathered in a shared
 * NameUse and checked together at the end. Scene clips and widgets are gathered apart, so their
 * problems are reported under their own symbol.
 */
#include "room/name_check.h"

#include <algorithm>
#include <optional>
#include <set>

namespace room {
namespace {

using engine::Symbol;

// Made for a single run: problems_ and roomUse_ only grow. The generation, setup and library are
// held by reference and must outlive it.
class Checker {
  public:
    Checker(const Generation& gen, const RoomSetup& setup, const std::string& roomSymbol,
            const engine::SceneLibrary& library)
        : gen_(gen), setup_(setup), name_(roomSymbol), library_(library), room_(library.find(roomSymbol)) {}

    std::vector<std::string> run(std::span<const NamedProp> props, std::span<const WidgetNames> widgets) {
        // The checks below dereference room_ without testing it again, so a missing room symbol
        // has to end the run here.
        if (!room_) {
            report("no such symbol in the scene data");
            return problems_;
        }
        for (const View& v : setup_.views) checkView(v);
        for (const std::string& label : setup_.startViews) requireLabel(label, name_ + " start view");
        checkRoomWide();
        for (const UseRule& r : setup_.useRules) checkRule(r);
        for (const Panel& p : setup_.panels) checkPanel(p);
        // An empty latch and item 0 mean that the hook has none. They are left out here because
        // checkUse would report them as an undeclared flag and a bad item number.
        for (const Hook& h : setup_.hooks) {
            collect(h.needs, roomUse_);
            if (!h.latch.empty()) roomUse_.flags.insert(h.latch);
            if (h.item != 0) roomUse_.items.insert(h.item);
            collectAnywhere(h.then);
        }
        for (const Stackable& s : setup_.stackables) {
            roomUse_.flags.insert(s.counter);
            if (!s.full.empty()) roomUse_.flags.insert(s.full);
            roomUse_.items.insert(s.item);
            collectAnywhere(s.then);
        }
        for (const PropState& p : setup_.props) {
            requireAnywhereOnRoom(p.prop);
            collectAnywhere(p.rules);
        }
        collectAnywhere(setup_.everyStart);
        collectAnywhere(setup_.onPickup);
        for (const PickupSteps& p : setup_.pickupSteps) {
            roomUse_.items.insert(p.item);
            collectAnywhere(p.then);
        }
        collectAnywhere(setup_.onSelect);
        for (const std::string& n : setup_.hideAtFirstStart) requireAnywhereOnRoom(n);
        for (const std::string& n : setup_.hideEveryStart) requireAnywhereOnRoom(n);
        for (const NamedProp& p : props) checkProp(p);
        for (const WidgetNames& w : widgets) checkWidget(w);
        // Has to follow the steps above that add to roomUse_; a name gathered after this call
        // would go unchecked.
        checkUse(roomUse_, name_);
        return problems_;
    }

  private:
    void report(const std::string& where, const std::string& what) {
        problems_.push_back(where + ": " + what);
    }
    void report(const std::string& what) { report(name_, what); }

    // Follows a dotted path one placement at a time. The frame limits the first name alone: for
    // "a.b" on frame 3, a must span frame 3, while b may be on any frame of a's symbol, because
    // the recursive call passes no frame.
    bool resolves(const Symbol& from, std::string_view path, std::optional<int> frame) const {
        std::size_t dot = path.find('.');
        std::string_view head = path.substr(0, dot);
        std::string_view rest = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
        for (const engine::Placement& p : from.children) {
            if (p.name != head || (frame && !p.spans(*frame))) continue;
            if (rest.empty()) return true;
            // A failed branch does not end the search. The same name can be placed more than once
            // with different symbols, and a later one may hold the rest of the path.
            if (const Symbol* s = library_.find(p.symbol); s && resolves(*s, rest, std::nullopt)) return true;
        }
        return false;
    }

    // An instance of that name anywhere below the symbol, at any depth.
    bool anywhere(const Symbol& from, std::string_view name, std::set<std::string>& seen) const {
        // A symbol already entered is not searched again: it has either failed or is still being
        // searched further up. This also ends the recursion should symbols contain each other.
        if (!seen.insert(from.name).second) return false;
        for (const engine::Placement& p : from.children) {
            if (p.name == name) return true;
            if (const Symbol* s = library_.find(p.symbol); s && anywhere(*s, name, seen)) return true;
        }
        return false;
    }

    bool hasLabel(const std::string& label) const { return room_->frameOf(label).has_value(); }

    void requireLabel(const std::string& label, const std::string& where) {
        if (!hasLabel(label)) report(where, "no view label '" + label + "'");
    }

    void requireOnFrame(const std::string& path, int frame, const std::string& view) {
        if (!resolves(*room_, path, frame)) report("view '" + view + "' has no child '" + path + "'");
    }

    void requireAnywhereOnRoom(const std::string& path) {
        if (!resolves(*room_, path, std::nullopt)) report("no child '" + path + "' on any frame");
    }

    // Parses the last name of the path, so a thing nested in another clip is numbered by its own
    // name: for "a.b" that is b.
    std::optional<int> thingNumber(std::string_view path) const {
        std::size_t dot = path.rfind('.');
        return gen_.thing.parse(dot == std::string_view::npos ? path : path.substr(dot + 1));
    }

    // A thing of the room's pick-up names its item; a thing of a stackable's own pick-up (`pickup`) has
    // a taken flag of that stack's family.
    void takenFlagOf(std::string_view thing, NameUse& use, const std::string& where,
                     const std::string& pickup = {}) {
        // Stays null for the room's own pick-up and for an unknown key. The number is then read by
        // the generation's pattern, and an unknown key is reported at the end.
        const Stackable* stack = nullptr;
        for (const Stackable& s : setup_.stackables)
            if (!pickup.empty() && s.key == pickup) stack = &s;
        std::size_t dot = thing.rfind('.');
        auto n = stack ? stack->thingNumber(gen_.thing,
                                            dot == std::string_view::npos ? thing : thing.substr(dot + 1))
                       : thingNumber(thing);
        if (!n) {
            report(where, "'" + std::string(thing) + "' is not named like a thing");
            return;
        }
        // Thing 4 of the room's pick-up needs the flag takenPrefix + "4" and also item 4. A
        // stack's thing adds its flag alone, as its number counts things in the stack and the item
        // comes from the Stackable.
        if (pickup.empty()) {
            use.flags.insert(std::string(gen_.takenPrefix) + std::to_string(*n));
            use.items.insert(*n);
            return;
        }
        for (const Stackable& s : setup_.stackables)
            if (s.key == pickup) {
                use.flags.insert(s.takenPrefix + std::to_string(*n));
                return;
            }
        report(where, "no pick-up '" + pickup + "'");
    }

    // Room-scope steps that may run in any view: their paths must exist on some frame of the room.
    void collectAnywhere(const std::vector<Action>& actions) {
        NameUse use;
        collect(actions, use);
        mergeAnywhere(use);
    }
    void collectAnywhere(const std::vector<Rule>& rules) {
        NameUse use;
        collect(rules, use);
        mergeAnywhere(use);
    }
    // The scope of a path is ignored: each one is looked up from the room. Paths are dealt with
    // here because merge does not carry them over.
    void mergeAnywhere(NameUse& use) {
        for (const auto& [scope, path] : use.paths) requireAnywhereOnRoom(path);
        use.paths.clear();
        merge(use);
    }

    // Copies what can be judged without knowing the place of use. Paths and selfFrames stay
    // behind, so a caller must check its paths before it drops the NameUse.
    void merge(const NameUse& use) {
        roomUse_.flags.insert(use.flags.begin(), use.flags.end());
        roomUse_.labels.insert(use.labels.begin(), use.labels.end());
        roomUse_.hooks.insert(use.hooks.begin(), use.hooks.end());
        roomUse_.ownHooks.insert(use.ownHooks.begin(), use.ownHooks.end());
        roomUse_.items.insert(use.items.begin(), use.items.end());
    }

    void checkView(const View& v) {
        auto frame = room_->frameOf(v.label);
        // Without a frame none of the view's children can be looked up, so one report stands for
        // the whole view.
        if (!frame) {
            report("no view label '" + v.label + "'");
            return;
        }
        const int f = *frame;
        // A zoom view needs a parent label to return to and the back button on its own frame;
        // other kinds are not held to either.
        if (v.kind == ViewKind::Zoom) {
            requireLabel(v.parent, name_ + " view '" + v.label + "'");
            requireOnFrame(std::string(gen_.backButton), f, v.label);
        }
        for (const HotspotTable& t : v.hotspots)
            for (std::size_t i = 0; i < t.routes.size(); ++i) {
                // Routes count from 0 but their clips from 1: a table with three routes needs
                // prefix + "1", "2" and "3" on this frame.
                requireOnFrame(t.prefix + std::to_string(i + 1), f, v.label);
                requireLabel(t.routes[i].label, name_ + " view '" + v.label + "'");
                for (const auto& alt : t.routes[i].alternatives) {
                    requireLabel(alt.label, name_ + " view '" + v.label + "'");
                    collect(alt.when, roomUse_);
                }
            }
        for (const Wire& w : v.targets) {
            requireOnFrame(w.child, f, v.label);
            collect(w.when, roomUse_);
        }
        for (const Wire& w : v.things) {
            requireOnFrame(w.child, f, v.label);
            collect(w.when, roomUse_);
            takenFlagOf(w.child, roomUse_, name_ + " view '" + v.label + "'");
        }
        for (const FixedJump& j : v.jumps) {
            requireOnFrame(j.child, f, v.label);
            requireLabel(j.label, name_ + " view '" + v.label + "'");
        }
        // Gathered apart from roomUse_, so that the paths of buttons and restore steps can be held
        // to this view's frame before the rest is merged.
        NameUse use;
        for (const Button& b : v.buttons) {
            requireOnFrame(b.child, f, v.label);
            collect(b.gate, use);
            collect(b.when, use);
            collect(b.then, use);
        }
        collect(v.restore, use);
        for (const auto& [scope, path] : use.paths) requireOnFrame(path, f, v.label);
        use.paths.clear();
        merge(use);
    }

    // Checks the clips that must be present whichever view is showing, then the contents of the
    // bar. The blockers are optional, and an empty name leaves them out.
    void checkRoomWide() {
        std::vector<std::string> names{std::string(gen_.bar), std::string(gen_.nextArrow),
                                       std::string(gen_.prevArrow), std::string(gen_.nextCover),
                                       std::string(gen_.prevCover)};
        if (!gen_.blocker.empty()) names.emplace_back(gen_.blocker);
        if (!gen_.panelBlocker.empty()) names.emplace_back(gen_.panelBlocker);
        for (const Panel& p : setup_.panels) names.push_back(p.panel);
        for (const std::string& n : names)
            for (const View& v : setup_.views)
                if (auto f = room_->frameOf(v.label); f && !resolves(*room_, n, *f)) {
                    report("'" + n + "' is not on every view (missing in '" + v.label + "')");
                    // One report for each name is enough, so the first view without it ends the
                    // search.
                    break;
                }
        const engine::Placement* bar = nullptr;
        for (const auto& p : room_->children)
            if (p.name == gen_.bar) bar = &p;
        const Symbol* barSymbol = bar ? library_.find(bar->symbol) : nullptr;
        // Slots and items are looked up inside the bar's symbol, not from the room, so without
        // that symbol there is nothing to search.
        if (!barSymbol) return;
        for (int k = 1; k <= kSlotCount; ++k)
            if (!resolves(*barSymbol, gen_.slot.compose(k), std::nullopt))
                report("the bar has no slot '" + gen_.slot.compose(k) + "'");
        for (int n = 1; n <= setup_.items; ++n)
            if (!resolves(*barSymbol, gen_.item.compose(n), std::nullopt))
                report("the bar has no item '" + gen_.item.compose(n) + "'");
    }

    void checkRule(const UseRule& r) {
        const std::string where = name_ + " use rule of item " + std::to_string(r.item);
        // Fresh for each rule: a symbol searched in vain for one target may still hold another.
        // The target is a bare name that may sit at any depth, unlike the paths below, which start
        // at the room.
        std::set<std::string> seen;
        if (!anywhere(*room_, r.target, seen)) report(where, "no target '" + r.target + "'");
        roomUse_.items.insert(r.item);
        roomUse_.items.insert(r.alsoConsume.begin(), r.alsoConsume.end());
        if (!r.sets.empty()) roomUse_.flags.insert(r.sets);
        collect(r.needs, roomUse_);
        roomUse_.hooks.insert(r.hooks.begin(), r.hooks.end());
        // Stays empty when the rule names no view or an unknown one. The paths are then accepted
        // on any frame, so a wrong label does not also bring a report for each path.
        std::optional<int> frame;
        if (!r.view.empty()) {
            frame = room_->frameOf(r.view);
            if (!frame) report(where, "no view label '" + r.view + "'");
        }
        NameUse use;
        collect(r.effects, use);
        // The prop's position is read from a clip of the room, so its path is checked along with
        // those of the effects.
        if (r.propAt) use.paths.insert({Scope::Room, r.propAt->path});
        for (const auto& [scope, path] : use.paths)
            if (!resolves(*room_, path, frame)) report(where, "no child '" + path + "'");
        use.paths.clear();
        merge(use);
    }

    void checkPanel(const Panel& p) {
        const std::string where = name_ + " panel '" + p.panel + "'";
        roomUse_.items.insert(p.item);
        // Content 0 means an empty panel. Content 5 needs item 5 and the flag takenPrefix + "5".
        if (p.content != 0) {
            roomUse_.items.insert(p.content);
            roomUse_.flags.insert(std::string(gen_.takenPrefix) + std::to_string(p.content));
        }
        if (!p.latch.empty()) roomUse_.flags.insert(p.latch);
        collect(p.emptiedWhen, roomUse_);
        if (!p.openFlag.empty()) roomUse_.flags.insert(p.openFlag);
        roomUse_.flags.insert(p.blocks.begin(), p.blocks.end());
        collectAnywhere(p.onOpen);
        // The close button may sit inside the panel or directly on the room; it is a problem only
        // if both lookups fail.
        if (!resolves(*room_, p.panel + "." + p.close, std::nullopt) &&
            !resolves(*room_, p.close, std::nullopt))
            report(where, "no close button '" + p.close + "'");
        collectAnywhere(p.onClose);
    }

    // The names arrive already gathered, so nothing is collected here. They are checked against
    // the room's declaration but reported under the widget's symbol.
    void checkWidget(const WidgetNames& widget) {
        if (!library_.find(widget.symbol)) {
            report(widget.symbol, "no such symbol in the scene data");
            return;
        }
        for (const auto& child : widget.uses.paths)  // every step of a row acts on the room
            if (!resolves(*room_, child.second, std::nullopt))
                report(widget.symbol, "no child '" + child.second + "' in the room");
        checkUse(widget.uses, widget.symbol);
    }

    // Looks at a clip in two surroundings: its frames and Self paths belong to its own symbol,
    // while the other paths, flags and items belong to the room.
    void checkProp(const NamedProp& prop) {
        const Symbol* s = library_.find(prop.symbol);
        if (!s) {
            report(prop.symbol, "no such symbol in the scene data");
            return;
        }
        NameUse use;
        std::vector<int> frames;
        collect(prop.spec, use, frames);
        // Frames come from two sources, the spec itself and steps that act on the clip, and both
        // must fit the same timeline.
        frames.insert(frames.end(), use.selfFrames.begin(), use.selfFrames.end());
        // Frames count from 1: in a symbol of 10 frames, 1 and 10 pass while 0 and 11 are
        // reported.
        for (int f : frames)
            if (f < 1 || f > s->frames)
                report(prop.symbol,
                       "frame " + std::to_string(f) + " outside 1.." + std::to_string(s->frames));
        for (const auto& [scope, path] : use.paths) {
            bool ok = scope == Scope::Self ? resolves(*s, path, std::nullopt)
                                           : resolves(*room_, path, std::nullopt);
            if (!ok)
                report(prop.symbol, "no child '" + path + "'" + (scope == Scope::Room ? " in the room" : ""));
        }
        for (const Behaviour& b : prop.spec.behaviours) {
            // A pick-up clip may belong to a stack, so its key is passed on. A restore clip passes
            // none, and its things are matched to the room's own taken flags.
            if (const auto* pick = std::get_if<PickupClip>(&b))
                for (const auto& t : pick->things) takenFlagOf(t, use, prop.symbol, pick->pickup);
            if (const auto* restore = std::get_if<RestoreClip>(&b))
                for (const auto& t : restore->things) takenFlagOf(t, use, prop.symbol);
        }
        use.paths.clear();
        checkUse(use, prop.symbol);
    }

    // Expects the paths to be dealt with already, as it does not look at them. The where text
    // decides which symbol or room a problem is listed under.
    void checkUse(const NameUse& use, const std::string& where) {
        for (const std::string& f : use.flags)
            if (!declared(f)) report(where, "flag '" + f + "' is not declared");
        for (const std::string& l : use.labels) requireLabel(l, where);
        for (const std::string& h : use.hooks)
            if (!hasHook(h)) report(where, "no hook '" + h + "'");
        for (const std::string& h : use.ownHooks)
            if (std::find(setup_.ownHooks.begin(), setup_.ownHooks.end(), h) == setup_.ownHooks.end())
                report(where, "no member '" + h + "' of the room's own");
        // Items count from 1, so 0 is reported here. Callers for which 0 means none must filter it
        // out first.
        for (int n : use.items)
            if (n < 1 || n > setup_.items) report(where, "no item " + std::to_string(n));
    }

    bool declared(const std::string& flag) const {
        for (const FlagDecl& d : setup_.flags)
            if (d.name == flag) return true;
        return false;
    }

    // The compact hook comes from the generation and needs no declaration. The room's own members
    // count as hooks too, but not the other way round: a name in ownHooks must be in the setup's
    // list of own members.
    bool hasHook(const std::string& name) const {
        if (name == gen_.compactName) return true;
        for (const std::string& own : setup_.ownHooks)
            if (own == name) return true;
        for (const Hook& h : setup_.hooks)
            if (h.name == name) return true;
        return false;
    }

    // Equal to kSlots in room/inventory.h and to be changed with it; otherwise the check would
    // look for a different number of slots than the bar uses.
    static constexpr int kSlotCount = 30;

    const Generation& gen_;
    const RoomSetup& setup_;
    std::string name_;
    const engine::SceneLibrary& library_;
    // Points into library_; null when the library has no such symbol.
    const Symbol* room_;
    NameUse roomUse_;
    std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> checkNames(const Generation& gen, const RoomSetup& setup,
                                    const std::string& roomSymbol, std::span<const NamedProp> props,
                                    const engine::SceneLibrary& library,
                                    std::span<const WidgetNames> widgets) {
    // An empty result means that no mismatch was found.
    return Checker(gen, setup, roomSymbol, library).run(props, widgets);
}

}  // namespace room
