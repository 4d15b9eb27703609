// The background tune `bgSound`, made in code so the game needs no sound file: a four-bar melody over
// a bass line that loops without a seam. It is made as it plays, a block at a time, so the game never
// holds more of it than the block the mixer asks for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace platform::sdl {

inline constexpr double kTuneSeconds = 8.0;  // four bars at 120 beats a minute

class Tune {
  public:
    struct Note {
        int midi;
        int eighths;
    };

    // Finds the loop's loudest moment first (the level is set from it), so making one costs a loop's
    // worth of synthesis.
    explicit Tune(int sampleRate);

    std::size_t loopLength() const { return loopLength_; }
    // The next samples, mono 16-bit: after the loop's last sample comes its first again. The loop
    // starts and ends in silence, so the repeat does not click.
    void fill(std::span<std::int16_t> out);
    void restart();

  private:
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

    std::size_t loopLength_;
    Voice melody_;
    Voice bass_;
    double gain_ = 0;
    std::size_t position_ = 0;
};

}  // namespace platform::sdl
