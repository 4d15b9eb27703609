// Text turned into textures with SDL_ttf, kept while it is drawn frame after frame and dropped once a
// frame no longer uses it, like the font sizes it needed (a window being resized asks for many).
// Textures are white, so the renderer tints them with the text's colour.
#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <tuple>

struct _TTF_Font;

namespace platform::sdl {

class TextCache {
  public:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;  // pixels
        int height = 0;
        SDL_Rect ink{};  // where the letters are within it: a wrapped text's texture is as wide as the wrap
    };
    enum class Align { Left, Centre };

    TextCache(SDL_Renderer* renderer, std::string fontPath);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // `wrapWidth` in pixels, 0 for breaking at newlines only. A texture without `texture` when there is
    // nothing to draw (empty text, a font that cannot be opened at that size).
    Texture get(const std::string& text, int pixelSize, int wrapWidth, Align align);
    // Drops what was not asked for since the last call.
    void endFrame();

  private:
    using Key = std::tuple<std::string, int, int, Align>;
    struct Entry {
        Texture texture;
        bool used = true;
    };
    struct Font {
        _TTF_Font* font = nullptr;
        bool used = true;
    };

    _TTF_Font* font(int pixelSize);

    SDL_Renderer* renderer_;
    std::string fontPath_;
    std::map<int, Font> fonts_;  // by pixel size
    std::map<Key, Entry> entries_;
};

}  // namespace platform::sdl
