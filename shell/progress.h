// The progress store's rules: what start-up reads, and what `incFunc` writes (tiles only ever open,
// and the first positive score and time of a level stay for good).
#pragma once

#include "shell/level_clocks.h"
#include "shell/services.h"

namespace shell {

// Copies `selectCnt`, `gameScore1`.. and `timeCount1`.. from the store where it holds them.
void readProgress(const ProgressStore& store, int& selectCnt, LevelClocks& clocks);

enum class Flush { Now, Later };

// The three steps of `incFunc` for the level `lev` being played, then the flush unless a later save
// writes these values with its own; the flush result is not looked at (the store reports its own
// trouble).
void saveProgress(ProgressStore& store, int lev, int& selectCnt, LevelClocks& clocks, Flush flush);

}  // namespace shell
