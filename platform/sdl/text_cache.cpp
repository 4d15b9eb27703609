#include "platform/sdl/text_cache.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace platform::sdl {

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
    if (it == fonts_.end())
        it = fonts_.emplace(pixelSize, Font{TTF_OpenFont(fontPath_.c_str(), pixelSize)}).first;
    it->second.used = true;
    return it->second.font;
}

TextCache::Texture TextCache::get(const std::string& text, int pixelSize, int wrapWidth, Align align) {
    if (text.empty()) return {};
    pixelSize = std::clamp(pixelSize, 4, 256);
    Key key{text, pixelSize, std::max(wrapWidth, 0), align};
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.used = true;
        // Its font stays open too: text that changes keeps its size.
        if (auto f = fonts_.find(pixelSize); f != fonts_.end()) f->second.used = true;
        return it->second.texture;
    }
    Texture made;
    if (TTF_Font* f = font(pixelSize)) {
        TTF_SetFontWrappedAlign(f,
                                align == Align::Centre ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_LEFT);
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                              static_cast<Uint32>(std::get<2>(key)));
        if (surface) {
            made.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            made.width = surface->w;
            made.height = surface->h;
            SDL_FreeSurface(surface);
            if (made.texture) SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
        }
    }
    entries_.emplace(std::move(key), Entry{made, true});
    return made;
}

void TextCache::endFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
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
