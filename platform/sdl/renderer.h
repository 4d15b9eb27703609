// The placeholder renderer: draws the display tree from the scene data's looks (shapes in their colour
// and opacity, placed, scaled and rotated as their clips are), their captions and text fields, and
// glows as a soft outline in the glow's colour.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/runtime.h"
#include "platform/sdl/stage_view.h"
#include "platform/sdl/text_cache.h"

namespace platform::sdl {

class SceneRenderer {
  public:
    SceneRenderer(SDL_Renderer* renderer, TextCache& text) : renderer_(renderer), text_(text) {}

    // Clears to the stage colour and draws every shown clip, bottom to top. Presenting is the caller's.
    void draw(engine::Runtime& runtime, const StageView& view);

    // A text centred on a point of the output, for overlays drawn over the stage.
    void drawCentredText(const std::string& text, engine::Point centre, int pixelSize, std::uint32_t colour,
                         double alpha);
    void fillRect(const engine::Rect& outputRect, std::uint32_t colour, double alpha);

  private:
    void drawClip(const engine::Clip& clip, double parentAlpha, const StageView& view);
    void drawGlow(const engine::Clip& clip, const engine::Transform& t, double alpha, const StageView& view);
    void drawTexts(const engine::Clip& clip, const engine::Transform& t, double alpha);
    void drawText(const std::string& text, const engine::Rect& box, bool centred, const engine::Clip& clip,
                  const engine::Transform& t, double alpha);
    void fillPolygon(const std::vector<engine::Point>& points, SDL_Color colour);
    void fillRing(const std::vector<engine::Point>& inner, const std::vector<engine::Point>& outer,
                  SDL_Color innerColour, SDL_Color outerColour);
    void drawTexture(SDL_Texture* texture, const engine::Point (&corners)[4], SDL_Color tint);

    SDL_Renderer* renderer_;
    TextCache& text_;
    std::vector<SDL_Vertex> vertices_;  // reused from shape to shape
    std::vector<int> indices_;
};

}  // namespace platform::sdl
