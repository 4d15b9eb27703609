// Colour contrast as the accessibility guidelines measure it (relative luminance, ratios from 1 to 21),
// and the text colours the placeholder art draws with: readable on the fill below, or readable and
// muted for what takes no press. Shared by the renderer and the scene check, so both judge alike.
#pragma once

#include <cstdint>
#include <string>

namespace platform::art {

using Rgb = std::uint32_t;  // 0xRRGGBB

// The least contrast of text against its fill that counts as readable (the AA figure for body text).
inline constexpr double kReadableContrast = 4.5;

double relativeLuminance(Rgb colour);
double contrastRatio(Rgb a, Rgb b);
bool readable(Rgb text, Rgb fill);

// `over` laid with `alpha` (0..1) on `under`.
Rgb blend(Rgb over, Rgb under, double alpha);

// `wanted` itself when it is readable on `fill`; else, on its way to black or white (whichever stands
// out more on the fill), the nearest colour that reads comfortably (7 to 1, or the extreme itself).
Rgb readableOn(Rgb wanted, Rgb fill);

// A readable colour moved towards the fill until its contrast has come down to a quieter, still
// readable figure: the caption of a thing that does nothing when pressed, or that the game dims.
Rgb mutedOn(Rgb text, Rgb fill);

// As messages write them: "#f0f0e0", "1.15:1".
std::string colourName(Rgb colour);
std::string ratioName(double ratio);

}  // namespace platform::art
