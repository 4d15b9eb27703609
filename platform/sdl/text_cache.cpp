/*
 * Renders each text once and hands the same texture back while frames keep asking for it. A miss
 * in get opens the font through font(), renders and stores the result; get and font() set a used
 * mark, and endFrame drops what lacks one and clears the rest, so it belongs after a frame's
 * drawing. The cache owns textures and fonts: a returned Texture is borrowed until it is dropped,
 * and the renderer must outlive the cache.
 */
#include "platform/sdl/text_cache.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace platform::sdl {

namespace {

// The bounds of the pixels that show anything.
SDL_Rect inkOf(SDL_Surface* surface) {
    // In this format alpha is the fourth byte of a pixel on any machine, which the scan below
    // relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    // Without a converted copy the whole surface counts as ink.
    if (!rgba) return {0, 0, surface->w, surface->h};
    // The bounds start inside out, so the first visible pixel sets all four; right still at -1
    // afterwards means nothing was visible.
    int left = rgba->w, top = rgba->h, right = -1, bottom = -1;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const Uint8* row =
            static_cast<const Uint8*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            if (row[x * 4 + 3] != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    if (right < 0) return {};
    // Both edges are inclusive: ink in columns 3 to 7 is 7 - 3 + 1 = 5 wide.
    return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer), fontPath_(std::move(fontPath)) {}

TextCache::~TextCache() {
    for (auto& [key, entry] : entries_)
        if (entry.texture.texture) SDL_DestroyTexture(entry.texture.texture);
    for (auto& [size, f] : fonts_)
        if (f.font) TTF_CloseFont(f.font);
}

TTF_Font* TextCache::font(int pixelSize) {
    auto it = fonts_.find(pixelSize);
    // A font that fails to open is stored as null, so it is not tried again for every text of that
    // size.
    if (it == fonts_.end())
        it = fonts_.emplace(pixelSize, Font{TTF_OpenFont(fontPath_.c_str(), pixelSize)}).first;
    it->second.used = true;
    return it->second.font;
}

TextCache::Texture TextCache::get(const std::string& text, int pixelSize, int wrapWidth, Align align) {
    if (text.empty()) return {};
    pixelSize = std::clamp(pixelSize, 4, 256);
    // The key holds the clamped values, so sizes 300 and 256 share one entry.
    Key key{text, pixelSize, std::max(wrapWidth, 0), align};
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.used = true;
        // Its font stays open too: text that changes keeps its size.
        if (auto f = fonts_.find(pixelSize); f != fonts_.end()) f->second.used = true;
        return it->second.texture;
    }
    Texture made;
    if (TTF_Font* f = font(pixelSize)) {
        // The alignment is a setting of the font, which texts of the same size share, so it is set
        // before each rendering.
        TTF_SetFontWrappedAlign(f,
                                align == Align::Centre ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_LEFT);
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                              static_cast<Uint32>(std::get<2>(key)));
        if (surface) {
            made.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            made.width = surface->w;
            made.height = surface->h;
            made.ink = inkOf(surface);
            SDL_FreeSurface(surface);
            if (made.texture) SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
        }
    }
    // Failures are stored too, which spares a new attempt each frame. The entry starts as used and
    // so survives the coming endFrame.
    entries_.emplace(std::move(key), Entry{made, true});
    return made;
}

void TextCache::endFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Clearing the mark gives the entry one more frame: unless get marks it again, the next
        // call drops it.
        if (it->second.used) {
            it->second.used = false;
            ++it;
        } else {
            if (it->second.texture.texture) SDL_DestroyTexture(it->second.texture.texture);
            it = entries_.erase(it);
        }
    }
    for (auto it = fonts_.begin(); it != fonts_.end();) {
        if (it->second.used) {
            it->second.used = false;
            ++it;
        } else {
            if (it->second.font) TTF_CloseFont(it->second.font);
            it = fonts_.erase(it);
        }
    }
}

}  // namespace platform::sdl
