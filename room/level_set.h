// A small set of level numbers (1 to 31), for the few behaviours a generation gives only some of its rooms.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace room {

class LevelSet {
  public:
    constexpr LevelSet() = default;
    constexpr LevelSet(std::initializer_list<int> levels) {
        for (int l : levels) bits_ |= bit(l);
    }
    static constexpr LevelSet all() {
        LevelSet s;
        s.bits_ = ~std::uint32_t{0};
        return s;
    }
    constexpr bool has(int level) const { return (bits_ & bit(level)) != 0; }

  private:
    static constexpr std::uint32_t bit(int level) {
        return level >= 0 && level < 32 ? std::uint32_t{1} << level : 0;
    }
    std::uint32_t bits_ = 0;
};

}  // namespace room
