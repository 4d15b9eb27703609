#include <map>

#include "app/soak/checks.h"

namespace app::soak {

void checkInventory(const room::Room& room, Faults& faults) {
    const room::Inventory& bar = room.inventory();
    const std::string who = room.symbol().name + ": ";
    std::map<int, int> slotOfItem;  // item -> the first slot that names it
    // The gap closing keeps one run from slot 1 over the slots the free-slot search covers; above them
    // items arrive only by a spill (level 3) and may stand over gaps. Some rooms keep gaps anywhere.
    const int packedTo = room.setup().barKeepsGaps ? 0 : room.generation().freeSlotScan;
    int firstEmpty = 0;
    for (int k = 1; k <= room::kSlots; ++k) {
        const room::Inventory::Slot& s = bar.slot(k);
        const std::string slot = "slot " + std::to_string(k);
        if (s.free != 0 && s.free != 1) {
            faults.push_back(who + slot + " has free = " + std::to_string(s.free));
            continue;
        }
        if (s.free == 0) {
            if (s.objId != 0)
                faults.push_back(who + slot + " is empty but names item " + std::to_string(s.objId));
            if (firstEmpty == 0) firstEmpty = k;
            continue;
        }
        if (firstEmpty != 0 && k <= packedTo)
            faults.push_back(who + slot + " is taken above the empty slot " + std::to_string(firstEmpty) +
                             ": the taken slots are not one run from slot 1");
        if (s.objId < 1 || s.objId > bar.items()) {
            faults.push_back(who + slot + " is taken but names item " + std::to_string(s.objId) +
                             " of a room of " + std::to_string(bar.items()) + " items");
            continue;
        }
        if (auto [it, fresh] = slotOfItem.emplace(s.objId, k); !fresh)
            faults.push_back(who + "item " + std::to_string(s.objId) + " sits in slots " +
                             std::to_string(it->second) + " and " + std::to_string(k));
        if (const int refid = bar.item(s.objId).refid; refid != k)
            faults.push_back(who + slot + " holds item " + std::to_string(s.objId) +
                             ", whose slot field names slot " + std::to_string(refid));
    }
    // An item that leaves the bar is held no more.
    const int held = room.heldItem();
    if (held != 0 && !bar.slotOf(held))
        faults.push_back(who + "the held item " + std::to_string(held) + " is not in the bar");
}

}  // namespace app::soak
