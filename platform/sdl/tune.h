// The background tune `bgSound`, made in code so the game needs no sound file: a four-bar melody over
// a bass line that loops without a seam, and the WAV container the mixer loads it from.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform::sdl {

inline constexpr double kTuneSeconds = 8.0;  // four bars at 120 beats a minute

// One loop of the tune, mono, 16-bit. It starts and ends in silence, so repeating it does not click.
std::vector<std::int16_t> synthesiseTune(int sampleRate);

// A complete mono 16-bit PCM WAV file holding the samples.
std::vector<std::uint8_t> wavFile(std::span<const std::int16_t> samples, int sampleRate);

}  // namespace platform::sdl
