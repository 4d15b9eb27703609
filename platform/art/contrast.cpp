#include "platform/art/contrast.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform::art {

namespace {

constexpr Rgb kBlack = 0x000000;
constexpr Rgb kWhite = 0xFFFFFF;
// Muted captions keep this much contrast: well inside readable, clearly quieter than white on a dark
// fill (about 12 to 1).
constexpr double kMutedContrast = 5.5;
// A colour the art chose that does not read is replaced by one that reads well, not just barely.
constexpr double kComfortableContrast = 7;
constexpr int kSteps = 32;  // how finely a colour is moved towards another

double channel(Rgb colour, int shift) {
    const double c = ((colour >> shift) & 0xFF) / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double relativeLuminance(Rgb colour) {
    return 0.2126 * channel(colour, 16) + 0.7152 * channel(colour, 8) + 0.0722 * channel(colour, 0);
}

double contrastRatio(Rgb a, Rgb b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool readable(Rgb text, Rgb fill) { return contrastRatio(text, fill) >= kReadableContrast; }

Rgb blend(Rgb over, Rgb under, double alpha) {
    alpha = std::clamp(alpha, 0.0, 1.0);
    Rgb out = 0;
    for (int shift : {16, 8, 0}) {
        const double o = (over >> shift) & 0xFF, u = (under >> shift) & 0xFF;
        out |= static_cast<Rgb>(std::lround(o * alpha + u * (1 - alpha))) << shift;
    }
    return out;
}

Rgb readableOn(Rgb wanted, Rgb fill) {
    if (readable(wanted, fill)) return wanted;
    // One of the two always is: no fill has less than 4.58 to 1 against both.
    const Rgb extreme = contrastRatio(kWhite, fill) >= contrastRatio(kBlack, fill) ? kWhite : kBlack;
    for (int step = 1; step < kSteps; ++step) {
        const Rgb c = blend(extreme, wanted, static_cast<double>(step) / kSteps);
        if (contrastRatio(c, fill) >= kComfortableContrast) return c;
    }
    return extreme;
}

Rgb mutedOn(Rgb text, Rgb fill) {
    text = readableOn(text, fill);
    Rgb quiet = text;
    for (int step = 1; step < kSteps; ++step) {
        const Rgb c = blend(fill, text, static_cast<double>(step) / kSteps);
        if (contrastRatio(c, fill) < kMutedContrast) break;
        quiet = c;
    }
    return quiet;
}

std::string colourName(Rgb colour) {
    char s[8];
    std::snprintf(s, sizeof s, "#%06x", colour & 0xFFFFFFu);
    return s;
}

std::string ratioName(double ratio) {
    char s[16];
    std::snprintf(s, sizeof s, "%.2f:1", ratio);
    return s;
}

}  // namespace platform::art
