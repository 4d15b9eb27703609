// The generated background tune: it is still the very loop the game has always played, plays on in
// blocks of any size, repeats without a click and plays its melody.
#include "platform/sdl/tune.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace {

using platform::sdl::kTuneSeconds;
using platform::sdl::Tune;

constexpr int kRate = 22050;

std::vector<std::int16_t> samples(Tune& tune, std::size_t count) {
    std::vector<std::int16_t> out(count);
    tune.fill(out);
    return out;
}

std::vector<std::int16_t> oneLoop(int rate) {
    Tune tune(rate);
    return samples(tune, tune.loopLength());
}

// FNV-1a over the samples' little-endian bytes.
std::uint64_t digest(const std::vector<std::int16_t>& s) {
    std::uint64_t h = 14695981039346656037u;
    for (std::int16_t sample : s) {
        const auto u = static_cast<std::uint16_t>(sample);
        for (int byte = 0; byte < 2; ++byte) {
            h ^= (u >> (8 * byte)) & 0xffu;
            h *= 1099511628211u;
        }
    }
    return h;
}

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

TEST(Tune, IsTheLoopTheGameHasAlwaysPlayed) {
    // Digests of one channel of the loop as the mixer played it when the game made the tune whole
    // (each note's sines and decay computed sample by sample) and the mixer converted it to stereo.
    struct Recorded {
        int rate;
        std::size_t samples;
        std::uint64_t digest;
    };
    for (const Recorded& r :
         {Recorded{22050, 176400, 0xb60c4d01bc103ac0u}, Recorded{44100, 352800, 0x44f69e10d2060602u},
          Recorded{48000, 384000, 0x1abbc08e9c498e33u}}) {
        const auto loop = oneLoop(r.rate);
        EXPECT_EQ(loop.size(), r.samples) << r.rate;
        EXPECT_EQ(digest(loop), r.digest) << r.rate;
    }
}

TEST(Tune, BlocksOfAnySizeMakeTheSameEndlessLoop) {
    const auto loop = oneLoop(kRate);
    Tune tune(kRate);
    std::vector<std::int16_t> played;
    // Odd block sizes cross the notes' and the loop's ends at every offset.
    for (std::size_t size = 1; played.size() < loop.size() * 2 + 100; size = size * 3 % 2011 + 1) {
        const auto block = samples(tune, size);
        played.insert(played.end(), block.begin(), block.end());
    }
    for (std::size_t i = 0; i < played.size(); ++i) ASSERT_EQ(played[i], loop[i % loop.size()]) << i;

    tune.restart();
    EXPECT_EQ(samples(tune, 1000), std::vector<std::int16_t>(loop.begin(), loop.begin() + 1000));
}

TEST(Tune, OneWholeLoopWellBelowFullScale) {
    for (int rate : {22050, 44100, 48000}) {
        const auto tune = oneLoop(rate);
        EXPECT_EQ(tune.size(), static_cast<std::size_t>(kTuneSeconds * rate)) << rate;
        int peak = 0;
        for (std::int16_t s : tune) peak = std::max(peak, std::abs(int{s}));
        EXPECT_GT(peak, 32767 / 4) << rate;
        EXPECT_LT(peak, 32767 * 3 / 4) << rate;
    }
}

TEST(Tune, LoopsWithoutAClick) {
    const auto tune = oneLoop(kRate);
    EXPECT_LT(std::abs(int{tune.front()}), 330) << "starts from silence";
    EXPECT_LT(std::abs(int{tune.back()}), 330) << "ends in silence";
    int largestStep = 0;
    for (std::size_t i = 1; i < tune.size(); ++i)
        largestStep = std::max(largestStep, std::abs(tune[i] - tune[i - 1]));
    EXPECT_LE(std::abs(tune.front() - tune.back()), largestStep) << "the seam jumps more than the music does";
}

TEST(Tune, PlaysItsMelody) {
    const auto tune = oneLoop(kRate);
    const std::size_t eighth = kRate / 4;
    // The first two notes are E5 and G5: each stands out in its own eighth and not in the other's.
    const double e5 = midiHz(76), g5 = midiHz(79);
    const std::size_t body = eighth * 3 / 4;
    EXPECT_GT(power(tune, 0, body, e5), 20 * power(tune, 0, body, g5));
    EXPECT_GT(power(tune, eighth, body, g5), 20 * power(tune, eighth, body, e5));
}

}  // namespace
