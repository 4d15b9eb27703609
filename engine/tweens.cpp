/*
 * Keeps the running tweens in start order and writes interpolated values straight into their
 * clips' properties. Starting a tween first removes the one on the same clip and property, so two
 * never fight over a value. Each update moves or finishes every tween, and calls completions only
 * after the walk over the list has ended.
 */
#include "engine/tweens.h"

#include <algorithm>

#include "engine/clip.h"

namespace engine {

void setTweenProp(Clip& clip, TweenProp prop, double value) {
    switch (prop) {
        case TweenProp::X:
            clip.x = value;
            break;
        case TweenProp::Y:
            clip.y = value;
            break;
        case TweenProp::Alpha:
            clip.alpha = value;
            break;
        case TweenProp::ScaleX:
            clip.scaleX = value;
            break;
        case TweenProp::ScaleY:
            clip.scaleY = value;
            break;
        case TweenProp::Rotation:
            clip.rotation = value;
            break;
    }
}

double tweenProp(const Clip& clip, TweenProp prop) {
    switch (prop) {
        case TweenProp::X:
            return clip.x;
        case TweenProp::Y:
            return clip.y;
        case TweenProp::Alpha:
            return clip.alpha;
        case TweenProp::ScaleX:
            return clip.scaleX;
        case TweenProp::ScaleY:
            return clip.scaleY;
        case TweenProp::Rotation:
            return clip.rotation;
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return 0;
}

// Writes `from` to the clip at once, so it does not keep its old value until the next update. A
// negative duration counts as 0, which finishes at the first update not before `now`.
TweenId Tweens::start(Millis now, Clip& clip, TweenProp prop, double from, double to, Millis duration,
                      std::function<void()> onComplete) {
    std::erase_if(tweens_, [&](const Tween& t) { return t.clip == &clip && t.prop == prop; });
    TweenId id = nextId_++;
    tweens_.push_back({id, &clip, prop, from, to, now, std::max<Millis>(duration, 0), std::move(onComplete)});
    setTweenProp(clip, prop, from);
    return id;
}

void Tweens::cancel(TweenId id) {
    std::erase_if(tweens_, [id](const Tween& t) { return t.id == id; });
}

void Tweens::cancelFor(const Clip* clip) {
    std::erase_if(tweens_, [clip](const Tween& t) { return t.clip == clip; });
}

bool Tweens::active(TweenId id) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [id](const Tween& t) { return t.id == id; });
}

bool Tweens::running(const Clip* clip, TweenProp prop) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const Tween& t) { return t.clip == clip && t.prop == prop; });
}

// Gives the earliest end among the running tweens; with none it returns false and leaves `end`
// untouched.
bool Tweens::nextEnd(Millis& end) const {
    if (tweens_.empty()) return false;
    end = tweens_.front().start + tweens_.front().duration;
    for (const Tween& t : tweens_) end = std::min(end, t.start + t.duration);
    return true;
}

void Tweens::update(Millis now) {
    finished_.clear();
    for (auto it = tweens_.begin(); it != tweens_.end();) {
        Millis elapsed = now - it->start;
        if (elapsed >= it->duration) {
            setTweenProp(*it->clip, it->prop, it->to);
            // Taken out before the erase below destroys the tween that holds it.
            if (it->onComplete) finished_.push_back(std::move(it->onComplete));
            it = tweens_.erase(it);
        } else {
            // Linear progress: from 10 to 20 over 200 ms, 50 ms in, gives f = 0.25 and the value
            // 12.5.
            double f = static_cast<double>(elapsed) / static_cast<double>(it->duration);
            setTweenProp(*it->clip, it->prop, it->from + (it->to - it->from) * f);
            ++it;
        }
    }
    // Completion calls may start new tweens; they run after the list is consistent again.
    for (std::size_t i = 0; i < finished_.size(); ++i) {
        // The local owns the callable while it runs, so it does not depend on its slot in the
        // list.
        auto fn = std::move(finished_[i]);
        fn();
    }
    finished_.clear();
}

}  // namespace engine
