// Text contrast as the guidelines measure it, and the colours the art draws text in.
#include "platform/art/contrast.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::art;

TEST(Contrast, RatiosAsTheGuidelinesGiveThem) {
    struct Case {
        Rgb a, b;
        double ratio;
    } cases[] = {
        {0xFFFFFF, 0x000000, 21.0},  // the most there is
        {0x000000, 0xFFFFFF, 21.0},  // either way round
        {0x777788, 0x777788, 1.0},   // none
        {0x767676, 0xFFFFFF, 4.54},  // the lightest grey that still reads on white
        {0x777777, 0xFFFFFF, 4.48},  // one step lighter does not
        {0xFFFFFF, 0xF0F0E0, 1.15},  // white on the cream of the clue cards
        {0xFF0000, 0x000000, 5.25},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.01) << std::hex << c.a << " on " << c.b;
    EXPECT_TRUE(readable(0x767676, 0xFFFFFF));
    EXPECT_FALSE(readable(0x777777, 0xFFFFFF));
}

TEST(Contrast, BlendLaysOneColourOnAnother) {
    EXPECT_EQ(blend(0xFFFFFF, 0x000000, 1), 0xFFFFFFu);
    EXPECT_EQ(blend(0xFFFFFF, 0x000000, 0), 0x000000u);
    EXPECT_EQ(blend(0xFF0000, 0x0000FF, 0.5), 0x800080u);
    EXPECT_EQ(blend(0xFFFFFF, 0x000000, 7), 0xFFFFFFu) << "alpha clamped";
}

// Every fill from black to white through the greys, and some of the art's own.
std::vector<Rgb> fills() {
    std::vector<Rgb> out = {0xF0F0E0, 0xC8A040, 0x4A3B2E, 0x777788, 0x3A8A4A, 0x8A3A3A, 0x4050C0, 0xE0D040};
    for (Rgb g = 0; g <= 0xFF; g += 0x11) out.push_back(g << 16 | g << 8 | g);
    return out;
}

TEST(Contrast, TextComesOutReadableOnEveryFillAndAReadableChoiceStays) {
    for (Rgb fill : fills()) {
        for (Rgb wanted : {0xFFFFFFu, 0x000000u, 0xD8D0A0u, 0x2A2A2Au, 0xFF8000u}) {
            const Rgb got = readableOn(wanted, fill);
            EXPECT_TRUE(readable(got, fill)) << std::hex << wanted << " on " << fill << " gave " << got;
            if (readable(wanted, fill)) {
                EXPECT_EQ(got, wanted) << std::hex << wanted << " on " << fill;
            }
        }
    }
    // An unreadable choice is replaced by one that reads well, not just barely.
    EXPECT_GE(contrastRatio(readableOn(0xFFFFFF, 0xF0F0E0), 0xF0F0E0), 7);
}

TEST(Contrast, MutedTextIsQuieterYetStillReadable) {
    for (Rgb fill : fills()) {
        const Rgb loud = readableOn(0xFFFFFF, fill);
        const Rgb quiet = mutedOn(0xFFFFFF, fill);
        EXPECT_TRUE(readable(quiet, fill)) << std::hex << fill;
        EXPECT_LE(contrastRatio(quiet, fill), contrastRatio(loud, fill) + 1e-9) << std::hex << fill;
    }
    // Where there is room, clearly quieter: white on the game's dark walls comes down to about 5.5.
    EXPECT_GT(contrastRatio(0xFFFFFF, 0x282830), 12);
    EXPECT_LT(contrastRatio(mutedOn(0xFFFFFF, 0x282830), 0x282830), 6);
}

}  // namespace
