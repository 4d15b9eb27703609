// The background tune `bgSound`, made in code so the game needs no sound file: a four-bar melody over
// a bass line that loops without a seam. It is made once, when the sound opens, and held as the 16-bit
// samples the device plays (mono, 0.7 MB at 44,100 Hz): playing it is then a copy, which keeps the
// audio thread's share of an idle screen to its wake-ups.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform::sdl {

inline constexpr double kTuneSeconds = 8.0;  // four bars at 120 beats a minute

class Tune {
  public:
    explicit Tune(int sampleRate);

    std::size_t loopLength() const { return loop_.size(); }
    // The next samples, mono 16-bit: after the loop's last sample comes its first again. The loop
    // starts and ends in silence, so the repeat does not click.
    void fill(std::span<std::int16_t> out);
    void restart() { position_ = 0; }

  private:
    std::vector<std::int16_t> loop_;
    std::size_t position_ = 0;
};

}  // namespace platform::sdl
