// One-shot and repeating timers on the game clock (milliseconds). Timers may be owned by a clip and then
// die with it; a timer never runs inline, even with a delay of 0: it runs on a later turn.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Clip;

using TimerId = std::uint32_t;  // 0 means no timer
using Millis = std::int64_t;

class Scheduler {
  public:
    TimerId once(Millis now, Millis delay, std::function<void()> fn, const Clip* owner = nullptr);
    TimerId repeat(Millis now, Millis interval, std::function<void()> fn, const Clip* owner = nullptr);
    void cancel(TimerId id);
    void cancelOwnedBy(const Clip* owner);
    bool active(TimerId id) const;

    // Time of the earliest pending timer, if any.
    bool nextDue(Millis& due) const;
    // Runs every timer due at or before `now` in due order (ties in the order they were started),
    // including timers that those timers start for a time not after `now`. Returns how many ran.
    int runDue(Millis now);

    std::size_t size() const { return timers_.size(); }
    // Calls fn(owner) for every pending timer (null for those that belong to no clip): for the checks
    // that no timer outlives the clip it belongs to. Read only; fn must not start or cancel timers.
    template <class F>
    void forEachOwner(F&& fn) const {
        for (const Timer& t : timers_) fn(t.owner);
    }
    // Calls fn(due, interval, seq, owner, kind) for every pending timer, where kind is the type of its
    // function (which code started it): for readers of the game's state. Read only, as above.
    template <class F>
    void forEachPending(F&& fn) const {
        for (const Timer& t : timers_) fn(t.due, t.interval, t.seq, t.owner, t.fn.target_type());
    }

  private:
    struct Timer {
        TimerId id;
        Millis due;
        Millis interval;  // 0 for one-shot
        std::uint64_t seq;
        const Clip* owner;
        std::function<void()> fn;
    };
    std::vector<Timer> timers_;
    TimerId nextId_ = 1;
    std::uint64_t nextSeq_ = 0;
};

}  // namespace engine
