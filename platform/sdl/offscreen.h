// The stage drawn by the game's own renderer into a picture in memory, with no display at all: an SDL
// software surface of the stage's size and a software renderer on it. For pictures of the views the
// headless player reaches.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime.h"
#include "platform/art/look_check.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/text_cache.h"

namespace platform::sdl {

class OffscreenStage : public art::TextMeasure {
  public:
    // Null, with `error` set, when the surface, the renderer or the text renderer cannot be made.
    static std::unique_ptr<OffscreenStage> open(const engine::StageSettings& stage, std::string& error);
    ~OffscreenStage() override;
    OffscreenStage(const OffscreenStage&) = delete;
    OffscreenStage& operator=(const OffscreenStage&) = delete;

    // Draws the stage as it stands; the picture stays until the next draw.
    void draw(engine::Runtime& runtime);
    const art::Painting& painting() const { return scene_->painting(); }
    // The last picture as the bytes of a PNG file; empty with `error` set when it cannot be read.
    std::vector<std::uint8_t> png(std::string& error);
    // A text's size as the renderer lays it out on this stage.
    art::TextLayout measure(const art::TextPaint& text) override;

  private:
    OffscreenStage() = default;

    bool ttf_ = false;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<TextCache> text_;
    std::unique_ptr<SceneRenderer> scene_;
    StageView view_;
};

}  // namespace platform::sdl
