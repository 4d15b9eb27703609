// Moves, scales or fades a clip property to a target over a duration, ending exactly on the target.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scheduler.h"

namespace engine {

class Clip;

enum class TweenProp { X, Y, Alpha, ScaleX, ScaleY, Rotation };

using TweenId = std::uint32_t;

class Tweens {
  public:
    // A new tween of the same clip and property replaces the running one (its completion is not called).
    TweenId start(Millis now, Clip& clip, TweenProp prop, double from, double to, Millis duration,
                  std::function<void()> onComplete = {});
    void cancel(TweenId id);
    void cancelFor(const Clip* clip);
    bool active(TweenId id) const;
    bool running(const Clip* clip, TweenProp prop) const;
    bool nextEnd(Millis& end) const;
    // Sets every running tween's value for `now`; finished tweens take their exact end value, are removed,
    // and then their completion calls run in the order the tweens were started.
    void update(Millis now);
    std::size_t size() const { return tweens_.size(); }
    // Calls fn(clip) for every running tween, as Scheduler::forEachOwner does for timers.
    template <class F>
    void forEachClip(F&& fn) const {
        for (const Tween& t : tweens_) fn(static_cast<const Clip*>(t.clip));
    }
    // Calls fn(clip, prop, from, to, end) for every running tween, in the order they were started.
    template <class F>
    void forEachRunning(F&& fn) const {
        for (const Tween& t : tweens_)
            fn(static_cast<const Clip*>(t.clip), t.prop, t.from, t.to, t.start + t.duration);
    }

  private:
    struct Tween {
        TweenId id;
        Clip* clip;
        TweenProp prop;
        double from, to;
        Millis start, duration;
        std::function<void()> onComplete;
    };
    std::vector<Tween> tweens_;
    std::vector<std::function<void()>> finished_;  // reused between updates
    TweenId nextId_ = 1;
};

void setTweenProp(Clip& clip, TweenProp prop, double value);
double tweenProp(const Clip& clip, TweenProp prop);

}  // namespace engine
