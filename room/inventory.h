// The inventory bar of a room: thirty slots shown five at a time, the items placed in them, the slot
// search, gap closing and the paging with its two arrows, as the generation's profile has them.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/clip.h"
#include "room/generation.h"

namespace room {

inline constexpr int kSlots = 30;

class Inventory {
  public:
    struct Slot {
        int free = 0;   // 1 while taken
        int objId = 0;  // the item in it, 0 for none
        engine::Point home;
    };
    struct Item {
        int id = 0;
        int refid = 0;  // its slot
    };

    // `owner` is the room, which holds the bar and the arrows.
    Inventory(engine::Clip& owner, const Generation& gen, const Paging& paging, int items);

    int items() const { return static_cast<int>(items_.size()) - 1; }
    const Slot& slot(int k) const { return slots_.at(static_cast<std::size_t>(k)); }
    const Item& item(int n) const { return items_.at(static_cast<std::size_t>(n)); }
    int page() const { return scount1_; }
    int offset() const { return scount2_; }
    int shift() const { return scount3_; }
    int space() const { return space_; }
    bool nextPageFlag(int k) const { return inVar_.at(static_cast<std::size_t>(k)); }
    // The slot that holds the item, or nothing once it has left the bar (or before it came).
    std::optional<int> slotOf(int item) const;
    // Framework fields by their game names ("scount1", "inVar2", "pos3.objId", "obj4.refid" ...).
    std::optional<int> lookup(std::string_view name) const;

    engine::Clip* bar() const;
    engine::Clip* slotClip(int k) const;
    engine::Clip* itemClip(int n) const;

    // Saves every slot's position as its home and empties it; back to page 0.
    void reset();
    std::optional<int> findFreeSlot();
    // Whether findFreeSlot would find a slot, without taking it.
    bool hasFreeSlot() const;
    // The item's fields, the slot's, and the item onto the slot's current position.
    void place(int item, int slot);
    // Empties the item's slot if it still holds the item.
    void freeSlotOf(int item);
    void compact();
    void refreshNextArrow();
    void pageNext();
    void pagePrev();
    void arrowsOff(double alpha);

  private:
    bool taken(int k) const { return slot(k).free == 1; }
    void runRules(std::span<const ArrowRule> rules);
    void setArrow(std::string_view arrow, std::string_view cover, bool on, double offAlpha);
    void applyArrows(const PageStep& step);
    void moveSlot(int k, engine::Point p);
    void moveItem(int from, int to);
    void compactOnePass();
    void compactPasses();
    void layoutNext(int offset);
    void layoutPrev(int offset, int shift);
    const PageStep* stepFor(std::span<const PageStep> steps, int page) const;

    engine::Clip& owner_;
    const Generation& gen_;
    const Paging& paging_;
    std::vector<Slot> slots_;  // [0] unused
    std::vector<Item> items_;  // [0] unused
    std::vector<bool> inVar_;  // [0] unused
    int space_ = 0;
    int scount1_ = 0;
    int scount2_ = 0;
    int scount3_ = 0;
};

}  // namespace room
