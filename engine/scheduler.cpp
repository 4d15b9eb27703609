/*
 * Keeps timers against a clock the caller passes in, and runs those that are due, earliest first.
 * Equal due times are settled by a sequence number taken when a timer is added or rearmed.
 * Callbacks may add or cancel timers while runDue is working, so it searches the timers afresh
 * after each call.
 */
#include "engine/scheduler.h"

#include <algorithm>

namespace engine {

TimerId Scheduler::once(Millis now, Millis delay, std::function<void()> fn, const Clip* owner) {
    TimerId id = nextId_++;
    timers_.push_back({id, now + std::max<Millis>(delay, 0), 0, nextSeq_++, owner, std::move(fn)});
    return id;
}

TimerId Scheduler::repeat(Millis now, Millis interval, std::function<void()> fn, const Clip* owner) {
    // An interval of 0 would never let time move on; the shortest interval is one millisecond.
    Millis every = std::max<Millis>(interval, 1);
    TimerId id = nextId_++;
    timers_.push_back({id, now + every, every, nextSeq_++, owner, std::move(fn)});
    return id;
}

void Scheduler::cancel(TimerId id) {
    std::erase_if(timers_, [id](const Timer& t) { return t.id == id; });
}

void Scheduler::cancelOwnedBy(const Clip* owner) {
    // Without this test, a null owner would cancel every timer that has no owner.
    if (owner) std::erase_if(timers_, [owner](const Timer& t) { return t.owner == owner; });
}

bool Scheduler::active(TimerId id) const {
    return std::any_of(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id; });
}

// Returns false and leaves due untouched when there are no timers.
bool Scheduler::nextDue(Millis& due) const {
    if (timers_.empty()) return false;
    due = timers_.front().due;
    for (const Timer& t : timers_) due = std::min(due, t.due);
    return true;
}

int Scheduler::runDue(Millis now) {
    int ran = 0;
    for (;;) {
        auto next = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it)
            if (it->due <= now && (next == timers_.end() || it->due < next->due ||
                                   (it->due == next->due && it->seq < next->seq)))
                next = it;
        if (next == timers_.end()) return ran;
        // Take the callback out before calling: it may cancel itself or start new timers.
        TimerId id = next->id;
        std::function<void()> fn;
        if (next->interval > 0) {
            fn = next->fn;
            // Counted from the due time, not from now, so missed turns are caught up: with
            // interval 10, due 10 and now 35, it runs for 10, 20 and 30 and is next due at 40.
            next->due += next->interval;
            next->seq = nextSeq_++;
        } else {
            fn = std::move(next->fn);
            timers_.erase(next);
        }
        (void)id;
        // next must not be used from here on, as the callback may change timers_. A timer it
        // starts with no delay at the same now runs within this same runDue.
        fn();
        ++ran;
    }
}

}  // namespace engine
