#include "platform/sdl/tune.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace platform::sdl {

namespace {

using Note = Tune::Note;

// C, A minor, F, G; then A minor, E minor, F, G, which leads back to the opening C. One bar a line.
// clang-format off
constexpr Note kMelody[] = {
    {76, 1}, {79, 1}, {81, 1}, {79, 1}, {76, 1}, {74, 1}, {72, 2},
    {74, 1}, {76, 1}, {79, 2}, {76, 1}, {74, 1}, {72, 2},
    {69, 1}, {72, 1}, {74, 1}, {76, 1}, {79, 2}, {76, 1}, {74, 1},
    {72, 1}, {74, 1}, {76, 1}, {74, 1}, {72, 4},
};
// clang-format on
constexpr Note kBass[] = {
    {48, 4}, {45, 4}, {41, 4}, {43, 4}, {45, 4}, {40, 4}, {41, 4}, {43, 4},
};
constexpr double kEighthSeconds = kTuneSeconds / 32;
// Samples between two fresh computations of a note's phase and decay: few enough that the running
// products round to the very samples computing each one afresh would give.
constexpr std::size_t kResynchronise = 256;
// The mix is made this many samples at a time.
constexpr std::size_t kBlock = 256;

double frequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// std::lround for a sample's range, without the call: the fraction x - trunc(x) is exact in floating
// point, so a half is rounded away from zero just as there.
std::int16_t roundToSample(double x) {
    const auto whole = static_cast<int>(x);
    const double fraction = x - whole;
    return static_cast<std::int16_t>(whole + (fraction >= 0.5) - (fraction <= -0.5));
}

// When the mixer held the tune whole, it spread it over the channels by way of floating point, which
// scaled every sample by 32767/32768 and rounded it to the nearest (a half to even). The tune keeps
// the very samples the game has always played.
std::int16_t asTheMixerPlayedIt(std::int16_t sample) {
    return static_cast<std::int16_t>(std::lrint(static_cast<float>(sample) * (32767.0f / 32768.0f)));
}

std::size_t sampleAt(int eighths, int sampleRate) {
    return static_cast<std::size_t>(std::lround(eighths * (kEighthSeconds * sampleRate)));
}

}  // namespace

Tune::Voice::Voice(std::span<const Note> notes, double level, double decayPerSecond, int sampleRate)
    : notes_(notes), level_(level), decayPerSecond_(decayPerSecond), sampleRate_(sampleRate) {
    restart();
}

void Tune::Voice::restart() {
    note_ = 0;
    eighthsBefore_ = 0;
    startNote();
}

void Tune::Voice::startNote() {
    const int eighths = notes_[note_].eighths;
    length_ = sampleAt(eighthsBefore_ + eighths, sampleRate_) - sampleAt(eighthsBefore_, sampleRate_);
    k_ = 0;
    w_ = 2 * std::numbers::pi * frequency(notes_[note_].midi) / sampleRate_;
    stepSin_ = std::sin(w_);
    stepCos_ = std::cos(w_);
    decayStep_ = std::exp(-decayPerSecond_ / sampleRate_);
}

void Tune::Voice::resynchronise() {
    const double t = static_cast<double>(k_);
    sin_ = std::sin(w_ * t);
    cos_ = std::cos(w_ * t);
    decay_ = std::exp(-decayPerSecond_ * t / sampleRate_);
}

// A plucked tone: quick attack, exponential decay, and a short fade at its end so that every note,
// the last one included, ends at zero. Its overtones come from the phase by the double- and
// triple-angle formulas.
void Tune::Voice::addTo(std::span<double> out) {
    const double attack = 0.01 * sampleRate_;
    const double fade = 0.02 * sampleRate_;
    std::size_t i = 0;
    while (i < out.size()) {
        if (k_ == length_) {
            if (note_ + 1 == notes_.size()) return;
            eighthsBefore_ += notes_[note_].eighths;
            ++note_;
            startNote();
        }
        if (k_ % kResynchronise == 0) resynchronise();
        const std::size_t run =
            std::min({out.size() - i, length_ - k_, kResynchronise - k_ % kResynchronise});
        // In locals for the run: the compiler cannot tell that `out` does not overlap the members.
        double sine = sin_, cosine = cos_, decay = decay_;
        const double stepSin = stepSin_, stepCos = stepCos_, decayStep = decayStep_, level = level_;
        const std::size_t length = length_;
        std::size_t k = k_;
        for (const std::size_t end = i + run; i < end; ++i, ++k) {
            const double t = static_cast<double>(k);
            double envelope = (t < attack ? t / attack : 1.0) * decay;
            const auto left = static_cast<double>(length - k);
            if (left < fade) envelope *= left / fade;
            const double tone = sine + 0.25 * (2 * sine * cosine) + 0.1 * (sine * (3 - 4 * sine * sine));
            out[i] += level * envelope * tone;
            const double nextSine = sine * stepCos + cosine * stepSin;
            cosine = cosine * stepCos - sine * stepSin;
            sine = nextSine;
            decay *= decayStep;
        }
        sin_ = sine;
        cos_ = cosine;
        decay_ = decay;
        k_ = k;
    }
}

Tune::Tune(int sampleRate)
    : loopLength_(sampleAt(32, sampleRate)),
      melody_(kMelody, 0.5, 3.0, sampleRate),
      bass_(kBass, 0.35, 1.2, sampleRate) {
    double peak = 0;
    std::array<double, kBlock> mix{};
    for (std::size_t done = 0; done < loopLength_; done += kBlock) {
        const std::span<double> block(mix.data(), std::min(kBlock, loopLength_ - done));
        std::fill(block.begin(), block.end(), 0.0);
        melody_.addTo(block);
        bass_.addTo(block);
        for (double s : block) peak = std::max(peak, std::abs(s));
    }
    // Well below full scale: it is background music.
    gain_ = peak > 0 ? 0.6 * 32767 / peak : 0;
    restart();
}

void Tune::restart() {
    melody_.restart();
    bass_.restart();
    position_ = 0;
}

void Tune::fill(std::span<std::int16_t> out) {
    std::array<double, kBlock> mix{};
    while (!out.empty()) {
        if (position_ == loopLength_) restart();
        const std::size_t count = std::min({kBlock, out.size(), loopLength_ - position_});
        const std::span<double> block(mix.data(), count);
        std::fill(block.begin(), block.end(), 0.0);
        melody_.addTo(block);
        bass_.addTo(block);
        std::transform(block.begin(), block.end(), out.begin(),
                       [this](double s) { return asTheMixerPlayedIt(roundToSample(s * gain_)); });
        out = out.subspan(count);
        position_ += count;
    }
}

}  // namespace platform::sdl
