// The placeholder renderer: draws what the art's painting of the display tree says (shapes in their
// colour and opacity, placed, scaled and rotated as their clips are, raised or flat; captions and text
// fields; glows as a soft outline in the glow's colour) into an SDL renderer.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/runtime.h"
#include "platform/art/painting.h"
#include "platform/sdl/stage_view.h"
#include "platform/sdl/text_cache.h"

namespace platform::sdl {

class SceneRenderer {
  public:
    SceneRenderer(SDL_Renderer* renderer, TextCache& text) : renderer_(renderer), text_(text) {}

    // Clears to the stage colour and draws every shown clip, bottom to top. Presenting is the caller's.
    void draw(engine::Runtime& runtime, const StageView& view);
    // Paints the stage as it stands without drawing it; false when that is the picture painted last.
    bool repaint(engine::Runtime& runtime);
    // Draws the last painting.
    void draw(const StageView& view);
    // What was painted last.
    const art::Painting& painting() const { return painting_; }

    // A text centred on a point of the output, for overlays drawn over the stage.
    void drawCentredText(const std::string& text, engine::Point centre, int pixelSize, std::uint32_t colour,
                         double alpha);
    void fillRect(const engine::Rect& outputRect, std::uint32_t colour, double alpha);

  private:
    void drawShape(const art::ShapePaint& shape, const StageView& view);
    void drawRaised(const art::ShapePaint& shape, const StageView& view);
    void drawGlow(const art::GlowPaint& glow, const StageView& view);
    void drawText(const art::TextPaint& text, const StageView& view);
    // The text at `pixelSize`, or at the largest size below it whose texture fits `limit` (pixels).
    TextCache::Texture fittedText(const art::TextPaint& text, int pixelSize, int wrap, SDL_Point limit);
    void fillPolygon(const std::vector<engine::Point>& points, SDL_Color colour);
    void fillRing(const std::vector<engine::Point>& inner, const std::vector<engine::Point>& outer,
                  const std::vector<SDL_Color>& innerColours, const std::vector<SDL_Color>& outerColours);
    void drawTexture(SDL_Texture* texture, const engine::Point (&corners)[4], SDL_Color tint);

    SDL_Renderer* renderer_;
    TextCache& text_;
    art::Painting painting_;            // reused from frame to frame
    art::Painting fresh_;               // the one before it, reused for the next
    std::vector<SDL_Vertex> vertices_;  // reused from shape to shape
    std::vector<int> indices_;
    std::vector<SDL_Color> innerColours_, outerColours_;
};

}  // namespace platform::sdl
