#include "levels/level03/steps.h"

#include "levels/level03/beads.h"
#include "levels/level03/esc_level3.h"
#include "levels/level03/rods.h"
#include "room/name_pattern.h"

namespace levels::level03 {

namespace {

escLevel3* levelRoom(room::ActionContext& c) { return dynamic_cast<escLevel3*>(&c.room); }

}  // namespace

room::Action pickBead(std::string path) {
    room::NameUse uses;
    uses.paths.insert({room::Scope::Self, path});
    const std::string name = path.substr(path.rfind('.') + 1);
    if (const BeadKind* kind = beadKindOf(name)) {
        uses.flags.insert(std::string(kind->counter));
        uses.items.insert(kind->item);
        const int n = room::NamePattern{kind->prefix}.parse(name).value_or(0);
        if (n >= 1 && n <= static_cast<int>(kind->taken.size()))
            uses.flags.insert(std::string(kind->taken[static_cast<std::size_t>(n - 1)]));
    }
    return room::custom(
        [path](room::ActionContext& c) {
            escLevel3* r = levelRoom(c);
            engine::Clip* bead = c.self.require(path);
            if (r && bead) r->pickUpBead(*bead);
        },
        uses);
}

room::Action rodSpot(std::size_t rod, int frame) {
    room::NameUse uses;
    uses.flags.insert("dd35");
    if (rod < rods().size()) {
        const Rod& r = rods()[rod];
        uses.flags.insert(std::string(r.counter));
        uses.items.insert(r.item);
        for (const RodSpot& s : r.spots) uses.flags.insert(std::string(s.flag));
    }
    return room::custom(
        [rod, frame](room::ActionContext& c) {
            if (escLevel3* r = levelRoom(c)) r->pressRodSpot(rod, frame);
        },
        uses);
}

room::Action whileShown(std::string label, std::vector<room::Action> then) {
    room::NameUse uses;
    uses.labels.insert(label);
    room::collect(then, uses);
    return room::custom(
        [label, then](room::ActionContext& c) {
            if (c.room.currentView() == label) room::perform(then, c);
        },
        uses);
}

}  // namespace levels::level03
