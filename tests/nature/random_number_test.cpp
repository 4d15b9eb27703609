/*
 * Pins down how generateRandom turns draws into an order: each draw picks an entry from the pool
 * of numbers left, and the entry leaves the pool. A seeded source shows that ranges come out
 * complete, and a scripted one makes exact orders and shares predictable.
 */
#include "nature/random_number.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <vector>

#include "shell/fakes/random.h"

namespace {

// Hands out the given values in turn, so a test knows exactly which entry each draw takes.
class ScriptedRandom final : public shell::Random {
  public:
    explicit ScriptedRandom(std::vector<double> values) : values_(std::move(values)) {}
    // The index wraps round, so a single value serves any number of draws; the list must not be
    // empty, as the modulo would divide by zero.
    double next() override { return values_.at(next_++ % values_.size()); }

  private:
    std::vector<double> values_;
    std::size_t next_ = 0;
};

TEST(GenerateRandom, EveryNumberOfTheRangeOnce) {
    shell::fakes::SeededRandom source(7);
    nature::randomNumber shuffle(source);
    struct Range {
        int low, high;
    };
    for (Range r : {Range{1, 3}, Range{1, 5}, Range{1, 9}, Range{1, 16}, Range{4, 7}, Range{-2, 2}}) {
        for (int round = 0; round < 50; ++round) {
            std::vector<int> got = shuffle.generateRandom(r.low, r.high);
            // Sorting removes the order, so a missing or repeated number shows up: -2..2 must give
            // -2, -1, 0, 1, 2.
            std::sort(got.begin(), got.end());
            std::vector<int> want(static_cast<std::size_t>(r.high - r.low + 1));
            std::iota(want.begin(), want.end(), r.low);
            ASSERT_EQ(got, want) << r.low << ".." << r.high;
        }
    }
}

TEST(GenerateRandom, DegenerateRanges) {
    ScriptedRandom source({0.5});
    nature::randomNumber shuffle(source);
    EXPECT_EQ(shuffle.generateRandom(6, 6), std::vector<int>{6});
    EXPECT_TRUE(shuffle.generateRandom(5, 4).empty());
}

TEST(GenerateRandom, IndexIsNearestToRTimesLastIndexWithHalvesUp) {
    struct Case {
        std::vector<double> draws;
        std::vector<int> want;
    };
    // Draws of 0.999 take the last entry each time: 0.999 * 4 = 3.996 rounds to index 4, then
    // 0.999 * 3 = 2.997 to index 3.
    const Case cases[] = {
        // Pool 1..5: 0.5 * 4 = 2 takes 3; pool 1,2,4,5: 0.5 * 3 = 1.5 rounds up to 2, takes 4; ...
        {{0.5, 0.5, 0.5, 0.5, 0.5}, {3, 4, 2, 5, 1}},
        {{0.0, 0.0, 0.0, 0.0, 0.0}, {1, 2, 3, 4, 5}},
        {{0.999, 0.999, 0.999, 0.999, 0.999}, {5, 4, 3, 2, 1}},
        // 0.125 * 4 = 0.5 goes up to index 1; 0.124 * 4 = 0.496 stays at 0.
        {{0.125, 0.124, 0.0, 0.0, 0.0}, {2, 1, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        ScriptedRandom source(c.draws);
        EXPECT_EQ(nature::randomNumber(source).generateRandom(1, 5), c.want);
    }
}

TEST(GenerateRandom, EndsOfThePoolAreHalfAsLikely) {
    // r on an even grid over [0, 1): the share of each first entry is its exact probability.
    constexpr int kSteps = 4000;
    std::map<int, int> first;
    for (int i = 0; i < kSteps; ++i) {
        // The first index is r * 2 rounded, so r below 0.25 takes 1, below 0.75 takes 2, and the
        // rest 3: 1000, 2000 and 1000 of 4000. The added 0.5 keeps r off those two limits.
        ScriptedRandom source({(i + 0.5) / kSteps, 0.0});
        ++first[nature::randomNumber(source).generateRandom(1, 3).front()];
    }
    EXPECT_EQ(first[1], kSteps / 4);
    EXPECT_EQ(first[2], kSteps / 2);
    EXPECT_EQ(first[3], kSteps / 4);
}

}  // namespace
