#include "platform/sdl/tune.h"

#include <algorithm>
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

double frequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// A plucked tone: quick attack, exponential decay, and a short fade at its end so that every note,
// the last one included, ends at zero.
void addNote(std::vector<double>& out, std::size_t start, std::size_t length, int midi, double level,
             double decayPerSecond, int sampleRate) {
    const double w = 2 * std::numbers::pi * frequency(midi) / sampleRate;
    const double attack = 0.01 * sampleRate;
    const double fade = 0.02 * sampleRate;
    for (std::size_t k = 0; k < length && start + k < out.size(); ++k) {
        const double t = static_cast<double>(k);
        double envelope = std::min(1.0, t / attack) * std::exp(-decayPerSecond * t / sampleRate);
        envelope *= std::min(1.0, static_cast<double>(length - k) / fade);
        const double tone = std::sin(w * t) + 0.25 * std::sin(2 * w * t) + 0.1 * std::sin(3 * w * t);
        out[start + k] += level * envelope * tone;
    }
}

template <std::size_t N>
void addVoice(std::vector<double>& out, const Note (&notes)[N], double level, double decay, int sampleRate) {
    const double eighth = kEighthSeconds * sampleRate;
    int position = 0;  // in eighths
    for (const Note& note : notes) {
        const auto start = static_cast<std::size_t>(std::lround(position * eighth));
        const auto end = static_cast<std::size_t>(std::lround((position + note.eighths) * eighth));
        addNote(out, start, end - start, note.midi, level, decay, sampleRate);
        position += note.eighths;
    }
}

void putLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<std::int16_t> synthesiseTune(int sampleRate) {
    std::vector<double> mix(static_cast<std::size_t>(std::lround(kTuneSeconds * sampleRate)), 0.0);
    addVoice(mix, kMelody, 0.5, 3.0, sampleRate);
    addVoice(mix, kBass, 0.35, 1.2, sampleRate);
    double peak = 0;
    for (double s : mix) peak = std::max(peak, std::abs(s));
    // Well below full scale: it is background music.
    const double gain = peak > 0 ? 0.6 * 32767 / peak : 0;
    std::vector<std::int16_t> samples(mix.size());
    std::transform(mix.begin(), mix.end(), samples.begin(),
                   [gain](double s) { return static_cast<std::int16_t>(std::lround(s * gain)); });
    return samples;
}

std::vector<std::uint8_t> wavFile(std::span<const std::int16_t> samples, int sampleRate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    auto tag = [&out](const char* four) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(four[i]));
    };
    tag("RIFF");
    putLittleEndian(out, 36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    putLittleEndian(out, 16, 4);  // format chunk size
    putLittleEndian(out, 1, 2);   // PCM
    putLittleEndian(out, 1, 2);   // mono
    putLittleEndian(out, static_cast<std::uint32_t>(sampleRate), 4);
    putLittleEndian(out, static_cast<std::uint32_t>(sampleRate) * 2, 4);  // bytes per second
    putLittleEndian(out, 2, 2);                                           // bytes per frame
    putLittleEndian(out, 16, 2);                                          // bits per sample
    tag("data");
    putLittleEndian(out, dataBytes, 4);
    for (std::int16_t s : samples) putLittleEndian(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

}  // namespace platform::sdl
