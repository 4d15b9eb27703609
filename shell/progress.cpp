#include "shell/progress.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/names.h"

namespace shell {

namespace {

constexpr const char* kSelectCnt = "selectCnt";
constexpr int kAllTilesOpen = kLastLevel + 1;

// What the store holds under `key`, within the range the progress keeps: a store that hands out more
// would make a clock or the totals overflow.
std::optional<int> storedInRange(const ProgressStore& store, const std::string& key) {
    std::optional<int> value = store.get(key);
    if (value) value = std::clamp(*value, 0, kMaxProgressValue);
    return value;
}

// A score or time: read only where the store holds it, and written only once memory holds a positive
// value, so the first positive value found is the one kept.
void keepFirstPositive(ProgressStore& store, const std::string& key, int& value) {
    if (value <= 0) return;
    if (auto kept = storedInRange(store, key)) value = *kept;
    store.set(key, value);
}

}  // namespace

void readProgress(const ProgressStore& store, int& selectCnt, LevelClocks& clocks) {
    if (auto stored = store.get(kSelectCnt)) selectCnt = *stored;
    for (int n = kFirstLevel; n <= kLastLevel; ++n)
        if (auto kept = storedInRange(store, engine::composeName("gameScore", n)))
            clocks.gameScore(n) = *kept;
    for (int n = kFirstLevel; n <= kLastLevel; ++n)
        if (auto kept = storedInRange(store, engine::composeName("timeCount", n)))
            clocks.timeCount(n) = *kept;
}

void saveProgress(ProgressStore& store, int lev, int& selectCnt, LevelClocks& clocks, Flush flush) {
    if (selectCnt < kAllTilesOpen) {
        if (auto stored = store.get(kSelectCnt)) selectCnt = *stored;
        if (selectCnt < lev + 1) selectCnt = lev + 1;
        store.set(kSelectCnt, selectCnt);
    }
    for (int n = kFirstLevel; n <= kLastLevel; ++n)
        keepFirstPositive(store, engine::composeName("gameScore", n), clocks.gameScore(n));
    for (int n = kFirstLevel; n <= kLastLevel; ++n)
        keepFirstPositive(store, engine::composeName("timeCount", n), clocks.timeCount(n));
    if (flush == Flush::Now) store.flush();
}

}  // namespace shell
