/*
 * Treats a weak reference to the room as the mark of a running sequence: begin sets it, end clears
 * it, and a clip taken off the stage in between sets its outcome flag itself. Both actions do
 * nothing on a clip that is not a SequenceClip.
 */
#include "levels/level02/sequence_clip.h"

#include "room/room.h"

namespace levels::level02 {

SequenceClip::SequenceClip(const engine::ClipInit& init, std::shared_ptr<const room::PropSpec> spec,
                           std::string outcome)
    : PropClip(init, std::move(spec)), outcome_(std::move(outcome)) {}

void SequenceClip::begin(room::Room& room) { room_ = room.weak_from_this(); }

void SequenceClip::removedFromStage() {
    auto clip = room_.lock();
    // Dropped before the flag is set, so one begin records at most one outcome here. After end, or
    // once the room is gone, the lock is null and no flag is set.
    room_.reset();
    if (auto* room = dynamic_cast<room::Room*>(clip.get())) room->setFlag(outcome_);
}

room::Action beginSequence() {
    return room::custom([](room::ActionContext& c) {
        if (auto* s = dynamic_cast<SequenceClip*>(&c.self)) s->begin(c.room);
    });
}

room::Action endSequence() {
    return room::custom([](room::ActionContext& c) {
        if (auto* s = dynamic_cast<SequenceClip*>(&c.self)) s->end();
    });
}

void registerSequence(engine::SymbolRegistry& symbols, const std::string& symbol, room::PropSpec spec,
                      std::string outcome) {
    // Clips built from this symbol share one const spec, which the factory's capture keeps alive.
    auto shared = std::make_shared<const room::PropSpec>(std::move(spec));
    symbols.add(symbol, [shared, outcome](const engine::ClipInit& init) -> std::shared_ptr<engine::Clip> {
        return std::make_shared<SequenceClip>(init, shared, outcome);
    });
}

}  // namespace levels::level02
