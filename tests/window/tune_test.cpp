// The generated background tune: a whole loop that repeats without a click, plays its melody, and
// comes in a WAV container the mixer can load.
#include "platform/sdl/tune.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

using platform::sdl::kTuneSeconds;
using platform::sdl::synthesiseTune;
using platform::sdl::wavFile;

constexpr int kRate = 22050;

// Strength of one frequency in a stretch of samples (Goertzel).
double power(const std::vector<std::int16_t>& s, std::size_t from, std::size_t count, double hz) {
    const double k = 2 * std::cos(2 * std::numbers::pi * hz / kRate);
    double a = 0, b = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        const double c = s[i] + k * a - b;
        b = a;
        a = c;
    }
    return a * a + b * b - k * a * b;
}

double midiHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

TEST(Tune, OneWholeLoopWellBelowFullScale) {
    for (int rate : {22050, 44100, 48000}) {
        const auto tune = synthesiseTune(rate);
        EXPECT_EQ(tune.size(), static_cast<std::size_t>(kTuneSeconds * rate)) << rate;
        int peak = 0;
        for (std::int16_t s : tune) peak = std::max(peak, std::abs(int{s}));
        EXPECT_GT(peak, 32767 / 4) << rate;
        EXPECT_LT(peak, 32767 * 3 / 4) << rate;
    }
}

TEST(Tune, LoopsWithoutAClick) {
    const auto tune = synthesiseTune(kRate);
    EXPECT_LT(std::abs(int{tune.front()}), 330) << "starts from silence";
    EXPECT_LT(std::abs(int{tune.back()}), 330) << "ends in silence";
    int largestStep = 0;
    for (std::size_t i = 1; i < tune.size(); ++i)
        largestStep = std::max(largestStep, std::abs(tune[i] - tune[i - 1]));
    EXPECT_LE(std::abs(tune.front() - tune.back()), largestStep) << "the seam jumps more than the music does";
}

TEST(Tune, PlaysItsMelody) {
    const auto tune = synthesiseTune(kRate);
    const std::size_t eighth = kRate / 4;
    // The first two notes are E5 and G5: each stands out in its own eighth and not in the other's.
    const double e5 = midiHz(76), g5 = midiHz(79);
    const std::size_t body = eighth * 3 / 4;
    EXPECT_GT(power(tune, 0, body, e5), 20 * power(tune, 0, body, g5));
    EXPECT_GT(power(tune, eighth, body, g5), 20 * power(tune, eighth, body, e5));
}

TEST(Tune, WavHeaderDescribesTheSamples) {
    const std::vector<std::int16_t> samples = {0, 1, -1, 32767, -32768};
    const auto wav = wavFile(samples, 44100);
    ASSERT_EQ(wav.size(), 44u + 10u);
    auto u32 = [&](std::size_t at) {
        return std::uint32_t{wav[at]} | std::uint32_t{wav[at + 1]} << 8 | std::uint32_t{wav[at + 2]} << 16 |
               std::uint32_t{wav[at + 3]} << 24;
    };
    auto u16 = [&](std::size_t at) { return static_cast<std::uint16_t>(wav[at] | wav[at + 1] << 8); };
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(u32(4), wav.size() - 8);
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(u16(20), 1);  // PCM
    EXPECT_EQ(u16(22), 1);  // mono
    EXPECT_EQ(u32(24), 44100u);
    EXPECT_EQ(u32(28), 88200u);
    EXPECT_EQ(u16(34), 16);
    EXPECT_EQ(std::string(wav.begin() + 36, wav.begin() + 40), "data");
    EXPECT_EQ(u32(40), 10u);
    EXPECT_EQ(static_cast<std::int16_t>(u16(44 + 6)), 32767);
    EXPECT_EQ(static_cast<std::int16_t>(u16(44 + 8)), -32768);
}

}  // namespace
