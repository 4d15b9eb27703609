/*
 * Compares the root's own fields with the scheduler, the clip tree and the saved store, and words
 * each mismatch as a fault. The checks change nothing in the game and do not stop at the first
 * fault, so one call can report several.
 */
#include <array>

#include "app/soak/checks.h"
#include "engine/names.h"
#include "shell/level_clocks.h"

namespace app::soak {

namespace {

constexpr std::array<const char*, 6> kScreens = {"playPage",   "levelpage", "addlevel",
                                                 "escapepage", "scorepage", "compage"};
constexpr int kLastLoadingFrame = 2;  // the loading screen, and the frame the root plays through after it

bool isScreen(const std::string& label) {
    for (const char* s : kScreens)
        if (label == s) return true;
    return false;
}

}  // namespace

void checkClocks(shell::Mainclass& root, engine::Runtime& runtime, Faults& faults) {
    std::string running;
    int count = 0;
    for (int n = shell::kFirstLevel; n <= shell::kLastLevel; ++n) {
        const engine::TimerId id = root.tId(n);
        // An id of 0 means the level has no clock. A stale id is a fault of its own and is left
        // out of the count below, which covers only timers that still run.
        if (id == 0) continue;
        if (!runtime.scheduler().active(id)) {
            faults.push_back("tId" + std::to_string(n) + " names a timer that no longer runs");
            continue;
        }
        ++count;
        running += (running.empty() ? "" : ", ") + std::to_string(n);
    }
    if (count > 1) faults.push_back("the clocks of levels " + running + " run at once");
}

void checkScreens(const shell::Mainclass& root, const engine::Runtime& runtime, Faults& faults) {
    // stage() is not available on a const runtime; the cast only gets at the clip, which is read
    // and not changed.
    engine::Clip& stage = const_cast<engine::Runtime&>(runtime).stage();
    if (stage.children().size() != 1)
        faults.push_back("the stage holds " + std::to_string(stage.children().size()) +
                         " clips, not the root alone");
    const int frame = root.currentFrame();
    const std::string label = root.currentLabel();
    // Up to this frame the root may still play and need not carry a screen's label.
    if (frame > kLastLoadingFrame) {
        if (!isScreen(label))
            faults.push_back("the root stands on frame " + std::to_string(frame) + ", which is no screen");
        if (root.isPlaying()) faults.push_back("the root plays on past screen " + label);
    }
    const engine::Clip* container = root.child("cont_mc");
    // No host, or an empty one, is fine here.
    if (container && container->children().size() > 1)
        faults.push_back("the level host holds " + std::to_string(container->children().size()) +
                         " levels at once");
    if (root.bgClip && root.bgClip->onStage()) {
        if (label != "addlevel") faults.push_back("a room is on the stage over screen " + label);
        // Without a host the container is null, so a room that hangs under any parent is reported
        // as well.
        if (root.bgClip->parent() != container) faults.push_back("the running room is not in the level host");
    }
}

void checkSavedProgress(const shell::Mainclass& root, const shell::ProgressStore& written,
                        const shell::ProgressStore& readBack, Faults& faults) {
    auto compare = [&](const std::string& key, int memory, bool positiveOnly) {
        const std::optional<int> w = written.get(key);
        // An empty optional means the key is not in the store, which is different from a saved 0.
        const std::optional<int> r = readBack.get(key);
        auto text = [](std::optional<int> v) { return v ? std::to_string(*v) : std::string("nothing"); };
        // Two missing values are equal, so a key that was neither written nor read passes. This
        // comparison comes before the early return, so it covers every key, whatever the game
        // holds.
        if (w != r)
            faults.push_back("the saved " + key + " reads back as " + text(r) + ", written " + text(w));
        // Scores and times are saved only once positive, and then the first saved value is kept.
        if (positiveOnly && memory <= 0) return;
        // An empty optional never equals a number: with a score of 250 in memory and no key saved,
        // the fault says "reads back as nothing while the game holds 250". One key can add both
        // faults.
        if (r != memory)
            faults.push_back("the saved " + key + " reads back as " + text(r) + " while the game holds " +
                             std::to_string(memory));
    };
    // Compared even at 0, so this key has to be in the store from the first save on.
    compare("selectCnt", root.selectCnt, false);
    for (int n = shell::kFirstLevel; n <= shell::kLastLevel; ++n) {
        compare(engine::composeName("gameScore", n), root.gameScore(n), true);
        compare(engine::composeName("timeCount", n), root.timeCount(n), true);
    }
}

}  // namespace app::soak
