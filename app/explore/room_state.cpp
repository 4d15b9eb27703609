/*
 * Boils a room down to numbers the search can compare. roomState digests the screen, the
 * framework's variables, the clip tree and what is scheduled, to tell states apart; roomProgress
 * digests only the screen, flags and items, leaving out looks and timing. nextRoomEvent gives the
 * time of the next scheduled happening. Timers, tweens and listeners count only when their owner
 * is in the room's tree, and roomState records an owner by its place in that tree, not by its
 * address.
 */
#include "app/explore/room_state.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "room/room.h"

namespace app::explore {

using engine::Clip;
using engine::Millis;

namespace {

// FNV-1a over a canonical record of the state: the same in every process of one build.
class Digest {
  public:
    void add(std::string_view bytes) {
        for (unsigned char b : bytes) hash_ = (hash_ ^ b) * 0x100000001b3ull;
        hash_ = (hash_ ^ 0xff) * 0x100000001b3ull;  // ends the field, so "ab","c" differs from "a","bc"
    }
    void add(long long v) { add(std::string_view(reinterpret_cast<const char*>(&v), sizeof v)); }
    // Places and looks reached by different roads may differ in their last bits; a thousandth is finer
    // than anything a room compares.
    void add(double v) { add(static_cast<long long>(std::llround(v * 1000))); }
    // Without these two, a bool or an int would convert equally well to long long and to double,
    // and the call would be ambiguous.
    void add(bool v) { add(static_cast<long long>(v)); }
    void add(int v) { add(static_cast<long long>(v)); }
    std::uint64_t value() const { return hash_; }

  private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

// Unnamed clips are numbered by the runtime in creation order, which differs from road to road.
std::string_view stableName(const std::string& name) {
    constexpr std::string_view kUnnamed = "instance";
    // "instance12" and "instance" both give "instance", while "instanceDoor" is kept whole.
    if (name.compare(0, kUnnamed.size(), kUnnamed) == 0 &&
        name.find_first_not_of("0123456789", kUnnamed.size()) == std::string::npos)
        return kUnnamed;
    return name;
}

// The clips below the room in tree order, each with its place in that order.
std::unordered_map<const Clip*, int> numberTree(const Clip& top, std::vector<const Clip*>& order) {
    std::unordered_map<const Clip*, int> index;
    std::vector<const Clip*> stack{&top};
    while (!stack.empty()) {
        const Clip* c = stack.back();
        stack.pop_back();
        // If the top has children a and b, and a1 is below a, the places are top 0, a 1, a1 2, b
        // 3. Children are pushed in reverse so that the first is popped first.
        index.emplace(c, static_cast<int>(order.size()));
        order.push_back(c);
        for (auto it = c->children().rbegin(); it != c->children().rend(); ++it) stack.push_back(it->get());
    }
    return index;
}

void addClip(Digest& d, const Clip& c, int depth) {
    using engine::Event;
    // Depths taken in tree order fix the tree's shape: 0, 1, 2 is a chain and 0, 1, 1 is two
    // siblings.
    d.add(depth);
    d.add(stableName(c.name()));
    d.add(std::string_view(c.symbol().name));
    d.add(c.currentFrame());
    d.add(c.isPlaying());
    d.add(c.visible);
    d.add(c.mouseEnabled);
    d.add(c.hasHandlers(Event::Down) || c.hasHandlers(Event::Up) || c.hasHandlers(Event::Click));
    for (double v : {c.x, c.y, c.scaleX, c.scaleY, c.rotation, c.alpha}) d.add(v);
    // The yes or no goes in before the value, so a clip without a glow or text cannot pass for one
    // whose value is zero or empty.
    d.add(c.glow.has_value());
    if (c.glow) d.add(c.glow->alpha);
    d.add(c.hasText());
    if (c.hasText()) d.add(std::string_view(c.text()));
}

int depthOf(const Clip* c, const Clip& top) {
    int depth = 0;
    for (; c && c != &top; c = c->parent()) ++depth;
    return depth;
}

void addFramework(Digest& d, const room::Room& r) {
    d.add(std::string_view(r.currentView()));
    // The length goes first, so that the entries of a longer stack are not taken for the fields
    // after it.
    d.add(static_cast<int>(r.backStack().size()));
    for (const std::string& v : r.backStack()) d.add(std::string_view(v));
    d.add(r.heldItem());
    d.add(r.started());
    for (const room::FlagDecl& f : r.setup().flags) d.add(r.flag(f.name));
    for (const room::Panel& p : r.setup().panels) d.add(r.panelOpen(p));
    const room::Inventory& bar = r.inventory();
    for (int k = 1; k <= room::kSlots; ++k) {
        d.add(bar.slot(k).free);
        d.add(bar.slot(k).objId);
    }
    for (int k = 1; bar.lookup("inVar" + std::to_string(k)); ++k) d.add(bar.nextPageFlag(k));
    for (int n = 1; n <= bar.items(); ++n) d.add(bar.item(n).refid);
    for (int v : {bar.page(), bar.offset(), bar.shift(), bar.space()}) d.add(v);
}

}  // namespace

std::uint64_t roomState(HeadlessGame& game) {
    Digest d;
    d.add(game.screen());
    Clip* top = game.room();
    if (!top) return d.value();
    if (auto* r = dynamic_cast<room::Room*>(top)) addFramework(d, *r);

    std::vector<const Clip*> order;
    const auto index = numberTree(*top, order);
    bool ticking = false;
    for (const Clip* c : order) {
        addClip(d, *c, depthOf(c, *top));
        ticking = ticking || c->isPlaying();
    }

    engine::Runtime& runtime = game.runtime();
    const Millis now = runtime.now();
    // Timers in the order they will run; the code that started one stands for what it will do.
    std::vector<std::tuple<Millis, std::uint64_t, int, Millis, const std::type_info*>> timers;
    runtime.scheduler().forEachPending(
        [&](Millis due, Millis interval, std::uint64_t seq, const Clip* owner, const std::type_info& kind) {
            if (auto it = index.find(owner); it != index.end())
                timers.emplace_back(due, seq, it->second, interval, &kind);
        });
    // seq only breaks ties between timers due at once; it stays out of the digest, where it would
    // tell apart states that differ only in their roads.
    std::sort(timers.begin(), timers.end(), [](const auto& a, const auto& b) {
        return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
    });
    d.add(static_cast<int>(timers.size()));
    for (const auto& [due, seq, owner, interval, kind] : timers) {
        // Times go in relative to now, so the same room reached later gives the same value: due
        // 5300 at 5000 and due 9300 at 9000 are both 300.
        d.add(static_cast<long long>(due - now));
        d.add(owner);
        d.add(static_cast<long long>(interval));
        d.add(std::string_view(kind->name()));
    }
    runtime.tweens().forEachRunning(
        [&](const Clip* clip, engine::TweenProp prop, double from, double to, Millis end) {
            auto it = index.find(clip);
            if (it == index.end()) return;
            d.add(it->second);
            d.add(static_cast<int>(prop));
            d.add(from);
            d.add(to);
            d.add(static_cast<long long>(end - now));
        });
    runtime.forEachStageListener([&](engine::Event type, const Clip* owner) {
        auto it = index.find(owner);
        if (it == index.end()) return;
        d.add(it->second);
        d.add(static_cast<int>(type));
        ticking = ticking || type == engine::Event::EnterFrame;
    });
    // The time to the next tick counts only when a clip is playing or listens for frames;
    // otherwise it would split states that behave alike.
    if (ticking) d.add(static_cast<long long>(runtime.nextTickTime() - now));
    return d.value();
}

std::uint64_t roomProgress(HeadlessGame& game) {
    Digest d;
    d.add(game.screen());
    auto* r = dynamic_cast<room::Room*>(game.room());
    if (!r) return d.value();
    for (const room::FlagDecl& f : r->setup().flags) d.add(r->flag(f.name));
    // Takes objId from the slots whose free is 1 and sorts the list, so the same items held in
    // other slots give the same progress.
    std::vector<int> items;
    for (int k = 1; k <= room::kSlots; ++k)
        if (r->inventory().slot(k).free == 1) items.push_back(r->inventory().slot(k).objId);
    std::sort(items.begin(), items.end());
    for (int item : items) d.add(item);
    return d.value();
}

// Empty when the room is still, which is what settle, record and movesFrom go by. settle advances
// to just this time, so this must cover the same sources of change as roomState: timers, tweens
// and ticks.
std::optional<Millis> nextRoomEvent(HeadlessGame& game) {
    Clip* top = game.room();
    if (!top) return std::nullopt;
    std::vector<const Clip*> order;
    const auto index = numberTree(*top, order);
    engine::Runtime& runtime = game.runtime();
    std::optional<Millis> next;
    auto consider = [&](Millis t) { next = next ? std::min(*next, t) : t; };
    runtime.scheduler().forEachPending(
        [&](Millis due, Millis, std::uint64_t, const Clip* owner, const std::type_info&) {
            if (index.count(owner)) consider(due);
        });
    // A tween counts by its end, not by the steps on the way.
    runtime.tweens().forEachRunning([&](const Clip* clip, engine::TweenProp, double, double, Millis end) {
        if (index.count(clip)) consider(end);
    });
    bool ticking = std::any_of(order.begin(), order.end(), [](const Clip* c) { return c->isPlaying(); });
    runtime.forEachStageListener([&](engine::Event type, const Clip* owner) {
        ticking = ticking || (type == engine::Event::EnterFrame && index.count(owner));
    });
    if (ticking) consider(runtime.nextTickTime());
    return next;
}

}  // namespace app::explore
