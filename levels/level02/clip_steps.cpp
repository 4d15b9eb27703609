/*
 * Builds frame behaviours and action lists from lambdas passed to custom, each with a NameUse
 * stating the flags and clip paths involved. Arriving at the frame only wires the clip; the flags
 * are tested and the steps performed later, on the press or when the delay ends.
 */
#include "levels/level02/clip_steps.h"

#include "engine/names.h"
#include "levels/level02/esc_level2.h"

namespace levels::level02 {

using namespace room;

Behaviour heldUse(int frame, std::string target, std::function<bool(const Room&)> gate,
                  std::vector<Action> then, NameUse uses) {
    uses.paths.insert({Scope::Self, target});
    collect(then, uses);
    auto wire = [target, gate = std::move(gate), then = std::move(then)](ActionContext& c) {
        engine::Clip* t = c.self.require(target);
        if (!t) return;
        engine::Clip* self = &c.self;
        t->handCursor = true;
        t->on(engine::Event::Down, target, [self, target, gate, then](engine::InputEvent& e) {
            // Room and gate are looked up at the press, so an item selected after arrival counts.
            // A failed gate returns before the unwiring, leaving the target ready for another try.
            Room* room = roomOf(*self);
            if (!room || !gate(*room)) return;
            e.currentTarget->handCursor = false;
            e.currentTarget->off(engine::Event::Down, target);
            ActionContext later{*room, *self};
            perform(then, later);
        });
    };
    return OnFrame{frame, {custom(std::move(wire), std::move(uses))}};
}

Behaviour heldUse(int frame, std::string target, std::string heldFlag, std::vector<Action> then) {
    NameUse uses{.flags = {heldFlag}};
    return heldUse(
        frame, std::move(target), [heldFlag](const Room& r) { return r.isSet(heldFlag); }, std::move(then),
        std::move(uses));
}

Behaviour starOffer(int frame, std::string star) {
    // For "star4", k is 4 and the flag is "sr4"; a name without a number falls back to 0.
    const int k = engine::numberAfter(star, "star").value_or(0);
    NameUse uses{.flags = {"sr" + std::to_string(k)}, .paths = {{Scope::Self, star}}};
    auto wire = [star, k](ActionContext& c) {
        engine::Clip* s = c.self.require(star);
        if (!s) return;
        s->handCursor = true;
        s->on(engine::Event::Down, "starfun", [](engine::InputEvent& e) {
            if (auto* room = dynamic_cast<escLevel2*>(roomOf(*e.currentTarget)))
                room->starfun(*e.currentTarget);
        });
        if (c.room.isSet("sr" + std::to_string(k))) s->visible = false;
    };
    return OnFrame{frame, {custom(std::move(wire), std::move(uses))}};
}

// The flag must be set before the hook, which tests it: "mi1" empties item 3's slot at once, while
// "mi5" waits until "mi6" is raised too.
std::vector<Action> consume(std::string request) { return {set(std::move(request)), hook("moveinventory")}; }

Action onRoomAfter(engine::Millis ms, std::vector<Action> then) {
    NameUse uses;
    collect(then, uses);
    return custom(
        [ms, then](ActionContext& c) {
            Room* room = &c.room;
            room->after(ms, [room, then] {
                // The room stands in as the acting clip, so the steps don't depend on the clip
                // that started the delay.
                ActionContext later{*room, *room};
                perform(then, later);
            });
        },
        std::move(uses));
}

}  // namespace levels::level02
