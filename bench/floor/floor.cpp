// The floor the game's window is measured against: a bare SDL2 + SDL_ttf program that draws what a busy
// view of the game holds (300 rectangles and 300 captions in the game's font, each caption made into a
// texture the plain way), presents it once and then sleeps until the window asks to be drawn again.
//   floor [FONT_FILE]
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1200;  // the game's stage
constexpr int kHeight = 700;
constexpr int kColumns = 20;
constexpr int kRows = 15;
constexpr int kFontSize = 14;
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct Caption {
    SDL_Texture* texture;
    SDL_Rect place;
};

void draw(SDL_Renderer* renderer, const std::vector<SDL_Rect>& boxes, const std::vector<Caption>& captions) {
    SDL_SetRenderDrawColor(renderer, 0x10, 0x10, 0x18, 255);
    SDL_RenderClear(renderer);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(40 + i % 7 * 30),
                               static_cast<Uint8>(60 + i % 5 * 35), static_cast<Uint8>(90 + i % 3 * 50), 255);
        SDL_RenderFillRect(renderer, &boxes[i]);
    }
    for (const Caption& c : captions) SDL_RenderCopy(renderer, c.texture, nullptr, &c.place);
    SDL_RenderPresent(renderer);
}

}  // namespace

int main(int argc, char** argv) {
    const char* fontPath = argc > 1 ? argv[1] : kFont;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "floor: %s\n", SDL_GetError());
        return 1;
    }
    TTF_Font* font = TTF_OpenFont(fontPath, kFontSize);
    SDL_Window* window =
        SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!font || !renderer) {
        std::fprintf(stderr, "floor: %s\n", SDL_GetError());
        return 1;
    }

    const int cellWidth = kWidth / kColumns, cellHeight = kHeight / kRows;
    std::vector<SDL_Rect> boxes;
    std::vector<Caption> captions;
    for (int i = 0; i < kColumns * kRows; ++i) {
        const SDL_Rect box{i % kColumns * cellWidth + 2, i / kColumns * cellHeight + 2, cellWidth - 4,
                           cellHeight - 4};
        boxes.push_back(box);
        const std::string text = "box " + std::to_string(i + 1);
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!surface) continue;
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
        captions.push_back(
            {texture,
             {box.x + (box.w - surface->w) / 2, box.y + (box.h - surface->h) / 2, surface->w, surface->h}});
        SDL_FreeSurface(surface);
    }
    draw(renderer, boxes, captions);

    SDL_Event event;
    while (SDL_WaitEvent(&event) && event.type != SDL_QUIT)
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
            draw(renderer, boxes, captions);

    for (const Caption& c : captions) SDL_DestroyTexture(c.texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_CloseFont(font);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
