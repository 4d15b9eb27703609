/*
 * Finds a readable DejaVu Sans file in two steps. A permission check on the standard path comes
 * first, and only its failure leads to loading a fontconfig configuration and matching a pattern
 * against it. Each failure inside the fontconfig step becomes an empty path, which findDejaVuSans
 * turns into a single error text.
 */
#include "platform/sdl/font.h"

#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <memory>
#include <string_view>

namespace platform::sdl {

namespace {

// Fontconfig always answers with some font; only a real DejaVu Sans will do, since the art's text
// sizes are measured in it.
std::string askFontconfig() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return {};
    std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> configGuard(config, &FcConfigDestroy);
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans:style=Book")), &FcPatternDestroy);
    if (!pattern) return {};
    // FcFontMatch expects a pattern that has been through both substitutions, the configuration's
    // rules first and then the defaults.
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match(FcFontMatch(config, pattern.get(), &result),
                                                                  &FcPatternDestroy);
    if (!match) return {};
    FcChar8* family = nullptr;
    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FAMILY, 0, &family) != FcResultMatch ||
        FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        return {};
    // The whole name must be equal, so "DejaVu Sans Mono" is refused too.
    if (std::string_view(reinterpret_cast<const char*>(family)) != "DejaVu Sans") return {};
    // The string belongs to the matched pattern; the returned std::string copies it before the
    // guards free the pattern and the configuration.
    return reinterpret_cast<const char*>(file);
}

}  // namespace

std::string findDejaVuSans(std::string& error) {
    if (access(kStandardDejaVuSans, R_OK) == 0) return kStandardDejaVuSans;
    std::string path = askFontconfig();
    // A file that fontconfig lists but this process cannot read counts as not found. `error` is
    // written only when both places fail.
    if (!path.empty() && access(path.c_str(), R_OK) == 0) return path;
    error = std::string("the font DejaVu Sans was not found, neither through fontconfig nor at ") +
            kStandardDejaVuSans + " (on Debian it comes with the package fonts-dejavu-core)";
    return {};
}

}  // namespace platform::sdl
