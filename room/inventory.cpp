/*
 * Keeps the record of which item sits in which slot of the bar, and moves the clips to match. A
 * slot's objId and an item's refid point at each other, and a link counts only while both agree
 * and the slot is taken. A pick-up reserves a slot with findFreeSlot and then fills it with place;
 * compaction later moves items down into gaps. Paging shifts slots and their items between the
 * home positions that reset records, so reset must come first. The inVar_ flags carry arrow
 * decisions from the rule tables to the paging steps.
 */
#include "room/inventory.h"

#include <string>

namespace room {

// Slots and items count from 1, so each table has an unused entry 0. inVar_ likewise serves flags
// 1 to 5, since flag 0 in a rule means no flag.
Inventory::Inventory(engine::Clip& owner, const Generation& gen, const Paging& paging, int items)
    : owner_(owner),
      gen_(gen),
      paging_(paging),
      slots_(kSlots + 1),
      items_(static_cast<std::size_t>(items) + 1),
      inVar_(6, false) {}

engine::Clip* Inventory::bar() const { return owner_.require(gen_.bar); }

engine::Clip* Inventory::slotClip(int k) const {
    engine::Clip* b = bar();
    return b ? b->require(gen_.slot.compose(k)) : nullptr;
}

engine::Clip* Inventory::itemClip(int n) const {
    engine::Clip* b = bar();
    return b ? b->require(gen_.item.compose(n)) : nullptr;
}

// Checks the link from both sides, because refid can be stale. If item 4 left slot 2 and item 7
// now holds it, item 4 still has refid 2, but the slot's objId is 7 and the answer is none.
std::optional<int> Inventory::slotOf(int item) const {
    if (item < 1 || item > items()) return std::nullopt;
    int s = items_[static_cast<std::size_t>(item)].refid;
    if (s < 1 || s > kSlots || !taken(s) || slot(s).objId != item) return std::nullopt;
    return s;
}

void Inventory::reset() {
    for (int k = 1; k <= kSlots; ++k) {
        Slot& s = slots_[static_cast<std::size_t>(k)];
        // Home is wherever the slot stands now, so this must run before any paging has shifted the
        // bar.
        if (engine::Clip* c = slotClip(k)) s.home = {c->x, c->y};
        s.free = 0;
        s.objId = 0;
    }
    scount1_ = scount2_ = scount3_ = 0;
}

// Reserves the slot it returns: free is 0 for an empty slot and 1 for a taken one. The caller must
// go on to place an item, or the slot stays taken with objId 0. freeSlotScan must not exceed
// kSlots, the last entry of the table.
std::optional<int> Inventory::findFreeSlot() {
    for (int k = 1; k <= gen_.freeSlotScan; ++k) {
        Slot& s = slots_[static_cast<std::size_t>(k)];
        if (s.free == 0) {
            s.free = 1;
            space_ = k;
            return k;
        }
    }
    space_ = kSlots + 1;
    return std::nullopt;
}

bool Inventory::hasFreeSlot() const {
    for (int k = 1; k <= gen_.freeSlotScan; ++k)
        if (slot(k).free == 0) return true;
    return false;
}

// Writes both sides of the link but does not mark the slot taken; findFreeSlot has done that, and
// without it slotOf would not find the item.
void Inventory::place(int item, int slot) {
    if (item < 1 || item > items() || slot < 1 || slot > kSlots) return;
    items_[static_cast<std::size_t>(item)] = {item, slot};
    slots_[static_cast<std::size_t>(slot)].objId = item;
    engine::Clip* s = slotClip(slot);
    engine::Clip* i = itemClip(item);
    if (s && i) {
        i->setPosition(s->x, s->y);
        i->handCursor = true;
    }
}

// Leaves the item's refid alone, as slotOf rejects it once the slot is free.
void Inventory::freeSlotOf(int item) {
    if (auto s = slotOf(item)) {
        Slot& sl = slots_[static_cast<std::size_t>(*s)];
        sl.free = 0;
        sl.objId = 0;
    }
}

// `from` and `to` must differ: the source is cleared after the target is filled, so equal slots
// would end up empty.
void Inventory::moveItem(int from, int to) {
    Slot& src = slots_[static_cast<std::size_t>(from)];
    Slot& dst = slots_[static_cast<std::size_t>(to)];
    int m = src.objId;
    dst.free = 1;
    dst.objId = m;
    src.free = 0;
    src.objId = 0;
    // A slot reserved without an item has objId 0; its reservation has moved, but there is no clip
    // to follow.
    if (m < 1 || m > items()) return;
    items_[static_cast<std::size_t>(m)].refid = to;
    engine::Clip* s = slotClip(to);
    engine::Clip* i = itemClip(m);
    if (s && i) i->setPosition(s->x, s->y);
}

void Inventory::compact() {
    if (gen_.compaction.form == CompactionForm::OnePass)
        compactOnePass();
    else
        compactPasses();
}

// Each gap takes the item of its partner, normally the next slot, so a single gap travels to the
// end: with 1, 3 and 4 taken, 3 goes to 2 and then 4 to 3. Of two gaps side by side, one pass
// closes only one.
void Inventory::compactOnePass() {
    const Compaction& c = gen_.compaction;
    for (int k = 1; k <= kSlots; ++k) {
        // Rules run before the move at this slot, so they see its gap still open.
        if (k < c.ruleLimit) runRules(paging_.compaction);
        const int partner = c.sharedPartner != 0 && k >= c.sharedPartner ? c.sharedPartner : k + 1;
        if (partner != k && partner <= kSlots && !taken(k) && taken(partner)) moveItem(partner, k);
    }
}

// Each pass moves at most one item, from the slot right after the first gap. With 1, 3 and 4 taken
// and scanTo 4, pass one moves 3 to 2, pass two moves 4 to 3, and pass three finds gap 4 with
// nothing to move.
void Inventory::compactPasses() {
    const int scanTo = gen_.compaction.scanTo;
    int k = 0;
    for (int pass = 0; pass < gen_.compaction.passes; ++pass) {
        int j = 0;
        for (int s = 1; s <= scanTo && j == 0; ++s)
            if (!taken(s)) j = s;
        if (j == 0) continue;
        if (j < gen_.compaction.ruleLimit) runRules(paging_.compaction);
        if (j < scanTo) k = j + 1;
        // k can be left over from an earlier pass; only ever move an item down into the gap.
        if (k > j && k <= kSlots && taken(k) && slot(k).objId != 0) moveItem(k, j);
    }
}

// Order matters: several rules may match, a later one sees the flags an earlier one set, and the
// last match decides the arrow. A negative page matches every page.
void Inventory::runRules(std::span<const ArrowRule> rules) {
    for (const ArrowRule& r : rules) {
        if (taken(r.slot) != r.taken) continue;
        if (r.page >= 0 && r.page != scount1_) continue;
        if (r.testFlag != 0 && inVar_[static_cast<std::size_t>(r.testFlag)] != r.testValue) continue;
        if (r.setFlag != 0) inVar_[static_cast<std::size_t>(r.setFlag)] = r.setValue;
        setArrow(gen_.nextArrow, gen_.nextCover, r.on, r.offAlpha);
    }
}

void Inventory::refreshNextArrow() { runRules(paging_.refresh); }

// The cover is shown exactly while the arrow is off; offAlpha has no effect when it is on.
void Inventory::setArrow(std::string_view arrow, std::string_view cover, bool on, double offAlpha) {
    if (engine::Clip* a = owner_.require(arrow)) a->alpha = on ? 1 : offAlpha;
    if (engine::Clip* c = owner_.require(cover)) c->visible = !on;
}

void Inventory::arrowsOff(double alpha) {
    setArrow(gen_.nextArrow, gen_.nextCover, false, alpha);
    setArrow(gen_.prevArrow, gen_.prevCover, false, alpha);
}

void Inventory::applyArrows(const PageStep& step) {
    if (step.prev == ArrowChange::On) setArrow(gen_.prevArrow, gen_.prevCover, true, kPrevOffAlpha);
    if (step.prev == ArrowChange::Off) setArrow(gen_.prevArrow, gen_.prevCover, false, kPrevOffAlpha);
    switch (step.next) {
        case ArrowChange::Keep:
            break;
        case ArrowChange::On:
            setArrow(gen_.nextArrow, gen_.nextCover, true, step.nextOffAlpha);
            break;
        case ArrowChange::Off:
            setArrow(gen_.nextArrow, gen_.nextCover, false, step.nextOffAlpha);
            break;
        // Uses the flag as the rules last left it, so a refresh that should count must run before
        // this step.
        case ArrowChange::ByFlag:
            setArrow(gen_.nextArrow, gen_.nextCover, inVar_[static_cast<std::size_t>(step.nextFlag)],
                     step.nextOffAlpha);
            break;
    }
}

const PageStep* Inventory::stepFor(std::span<const PageStep> steps, int page) const {
    for (const PageStep& s : steps)
        if (s.page == page) return &s;
    return nullptr;
}

// Moves the item along with its slot and leaves `home` unchanged, so layouts never build on
// earlier shifts.
void Inventory::moveSlot(int k, engine::Point p) {
    if (engine::Clip* s = slotClip(k)) s->setPosition(p.x, p.y);
    int m = slot(k).objId;
    if (m >= 1 && m <= items())
        if (engine::Clip* i = itemClip(m)) i->setPosition(p.x, p.y);
}

// With offset 8, slots 1 to 8 are parked, slot 9 takes the home of slot 1 and slot 10 that of slot
// 2.
void Inventory::layoutNext(int offset) {
    for (int k = 1; k <= kSlots; ++k) moveSlot(k, k <= offset ? gen_.park : slot(k - offset).home);
}

// Here offset is the first slot to move, and lower ones stay put. With offset 9 and shift 8, slot
// 9 goes to the home of slot 1. Shift must stay below offset, or k - shift drops under slot 1.
void Inventory::layoutPrev(int offset, int shift) {
    for (int k = kSlots; k >= offset && k >= 1; --k) moveSlot(k, slot(k - shift).home);
}

// Steps the page first and looks up the entry for the page reached. On the last page the count
// stays, and that page's entry is applied again.
void Inventory::pageNext() {
    if (paging_.nextRefresh == NextRefresh::BeforeStep) refreshNextArrow();
    if (scount1_ < paging_.lastPage) {
        ++scount1_;
        if (paging_.nextRefresh == NextRefresh::AfterStep) refreshNextArrow();
    }
    if (const PageStep* step = stepFor(paging_.next, scount1_)) {
        applyArrows(*step);
        scount2_ = step->offset;
        layoutNext(step->offset);
    }
    if (paging_.nextRefresh == NextRefresh::AfterLayout) refreshNextArrow();
}

// Looks up the entry for the page being left and only then steps down: going from page 1 to 0 uses
// entry 1, as going from 0 to 1 does in pageNext.
void Inventory::pagePrev() {
    if (paging_.prevRefresh == PrevRefresh::First) refreshNextArrow();
    if (const PageStep* step = stepFor(paging_.prev, scount1_)) {
        applyArrows(*step);
        scount2_ = step->offset;
        scount3_ = step->shift;
        layoutPrev(step->offset, step->shift);
    }
    if (scount1_ > 0) --scount1_;
    if (paging_.prevRefresh == PrevRefresh::AfterStepDown) refreshNextArrow();
}

// Answers by the names the generation gives its members, such as scount1, inVar3 or a slot's name
// followed by .free. Flags read as 0 or 1, and an unknown name or a number out of range gives no
// value.
std::optional<int> Inventory::lookup(std::string_view name) const {
    if (name == "scount1") return scount1_;
    if (name == "scount2") return scount2_;
    if (name == "scount3") return scount3_;
    if (name == "space") return space_;
    if (auto k = NamePattern{"inVar"}.parse(name); k && *k <= 5)
        return inVar_[static_cast<std::size_t>(*k)] ? 1 : 0;
    auto dot = name.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    std::string_view owner = name.substr(0, dot), field = name.substr(dot + 1);
    if (auto k = gen_.slot.parse(owner); k && *k <= kSlots) {
        if (field == "free") return slot(*k).free;
        if (field == gen_.slotItemField) return slot(*k).objId;
    }
    if (auto n = gen_.item.parse(owner); n && *n <= items()) {
        if (field == "id") return item(*n).id;
        if (field == gen_.itemSlotField) return item(*n).refid;
    }
    return std::nullopt;
}

}  // namespace room
