/*
 * Collects the address of every clip in the stage's tree, then counts the timers, tweens and stage
 * listeners whose clip is not among them. Each kind adds at most one fault, carrying its count.
 */
#include <functional>
#include <unordered_set>

#include "app/soak/checks.h"

namespace app::soak {

void checkOwners(engine::Runtime& runtime, Faults& faults) {
    std::unordered_set<const engine::Clip*> onStage;
    // A std::function, since the lambda has to call itself by name.
    std::function<void(const engine::Clip&)> collect = [&](const engine::Clip& c) {
        onStage.insert(&c);
        for (const auto& child : c.children()) collect(*child);
    };
    collect(runtime.stage());
    // The owners are only compared, never followed: one that is off the stage may be gone already.
    int timers = 0, tweens = 0, listeners = 0;
    // A timer may have no owner and is then no fault; the null test keeps it out of the count.
    runtime.scheduler().forEachOwner(
        [&](const engine::Clip* owner) { timers += owner && !onStage.count(owner); });
    runtime.tweens().forEachClip([&](const engine::Clip* clip) { tweens += !onStage.count(clip); });
    runtime.forEachStageListenerOwner([&](const engine::Clip* owner) { listeners += !onStage.count(owner); });
    auto report = [&](int count, const char* what) {
        if (count > 0)
            faults.push_back(std::to_string(count) + " " + what +
                             " belong to clips that are not on the stage");
    };
    report(timers, "timer(s)");
    report(tweens, "tween(s)");
    report(listeners, "stage listener(s)");
}

}  // namespace app::soak
