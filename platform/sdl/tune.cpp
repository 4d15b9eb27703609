#include "platform/sdl/tune.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace platform::sdl {

namespace {

struct Note {
    int midi;
    int eighths;
};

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

// When the mixer held the tune whole, it spread it over the channels by way of floating point, which
// scaled every sample by 32767/32768 and rounded it to the nearest (a half to even). The tune keeps
// the very samples the game has always played.
std::int16_t asTheMixerPlayedIt(std::int16_t sample) {
    return static_cast<std::int16_t>(std::lrint(static_cast<float>(sample) * (32767.0f / 32768.0f)));
}

std::size_t sampleAt(int eighths, int sampleRate) {
    return static_cast<std::size_t>(std::lround(eighths * (kEighthSeconds * sampleRate)));
}

// One line of notes, one after another, each a plucked tone.
class Voice {
  public:
    Voice(std::span<const Note> notes, double level, double decayPerSecond, int sampleRate);
    void restart();
    // Adds the voice's next samples to `out`; nothing after its last note.
    void addTo(std::span<double> out);

  private:
    void startNote();
    void resynchronise();

    std::span<const Note> notes_;
    double level_;
    double decayPerSecond_;
    int sampleRate_;
    std::size_t note_ = 0;
    int eighthsBefore_ = 0;  // of the notes before this one
    std::size_t length_ = 0;
    std::size_t k_ = 0;  // samples into the note
    // The tone's phase and the decay follow from one sample to the next by multiplication; every
    // few hundred samples they are computed afresh so that rounding cannot build up.
    double w_ = 0;  // radians a sample
    double sin_ = 0, cos_ = 1, stepSin_ = 0, stepCos_ = 1;
    double decay_ = 1, decayStep_ = 1;
};

Voice::Voice(std::span<const Note> notes, double level, double decayPerSecond, int sampleRate)
    : notes_(notes), level_(level), decayPerSecond_(decayPerSecond), sampleRate_(sampleRate) {
    restart();
}

void Voice::restart() {
    note_ = 0;
    eighthsBefore_ = 0;
    startNote();
}

void Voice::startNote() {
    const int eighths = notes_[note_].eighths;
    length_ = sampleAt(eighthsBefore_ + eighths, sampleRate_) - sampleAt(eighthsBefore_, sampleRate_);
    k_ = 0;
    w_ = 2 * std::numbers::pi * frequency(notes_[note_].midi) / sampleRate_;
    stepSin_ = std::sin(w_);
    stepCos_ = std::cos(w_);
    decayStep_ = std::exp(-decayPerSecond_ / sampleRate_);
}

void Voice::resynchronise() {
    const double t = static_cast<double>(k_);
    sin_ = std::sin(w_ * t);
    cos_ = std::cos(w_ * t);
    decay_ = std::exp(-decayPerSecond_ * t / sampleRate_);
}

// A plucked tone: quick attack, exponential decay, and a short fade at its end so that every note,
// the last one included, ends at zero. Its overtones come from the phase by the double- and
// triple-angle formulas.
void Voice::addTo(std::span<double> out) {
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

// Mixes the two voices over one loop, a block at a time: `visit(block, samplesBefore)`.
template <typename Visit>
void mixLoop(int sampleRate, Visit visit) {
    Voice melody(kMelody, 0.5, 3.0, sampleRate);
    Voice bass(kBass, 0.35, 1.2, sampleRate);
    const std::size_t length = sampleAt(32, sampleRate);
    std::array<double, kBlock> mix{};
    for (std::size_t done = 0; done < length; done += kBlock) {
        const std::span<double> block(mix.data(), std::min(kBlock, length - done));
        std::fill(block.begin(), block.end(), 0.0);
        melody.addTo(block);
        bass.addTo(block);
        visit(std::span<const double>(block), done);
    }
}

}  // namespace

Tune::Tune(int sampleRate) {
    double peak = 0;
    mixLoop(sampleRate, [&](std::span<const double> block, std::size_t) {
        for (double s : block) peak = std::max(peak, std::abs(s));
    });
    // Well below full scale: it is background music.
    const double gain = peak > 0 ? 0.6 * 32767 / peak : 0;
    loop_.resize(sampleAt(32, sampleRate));
    mixLoop(sampleRate, [&](std::span<const double> block, std::size_t done) {
        std::transform(block.begin(), block.end(), loop_.begin() + static_cast<std::ptrdiff_t>(done),
                       [gain](double s) {
                           return asTheMixerPlayedIt(static_cast<std::int16_t>(std::lround(s * gain)));
                       });
    });
}

void Tune::fill(std::span<std::int16_t> out) {
    while (!out.empty()) {
        if (position_ == loop_.size()) position_ = 0;
        const std::size_t count = std::min(out.size(), loop_.size() - position_);
        const auto from = loop_.begin() + static_cast<std::ptrdiff_t>(position_);
        std::copy(from, from + static_cast<std::ptrdiff_t>(count), out.begin());
        out = out.subspan(count);
        position_ += count;
    }
}

}  // namespace platform::sdl
