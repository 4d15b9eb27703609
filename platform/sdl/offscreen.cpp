/*
 * Renders the stage into a memory surface and hands it out as PNG bytes or as text measurements.
 * open builds the chain of font, text renderer, surface, SDL renderer, text cache and scene
 * renderer, each needing earlier ones, and the destructor takes it down. draw fills the surface
 * that png later reads, while measure uses the same text cache and view without needing a draw.
 */
#include "platform/sdl/offscreen.h"

#include <SDL_ttf.h>

#include <cmath>

#include "platform/sdl/clip_geometry.h"
#include "platform/sdl/font.h"
#include "platform/sdl/png.h"

namespace platform::sdl {

std::unique_ptr<OffscreenStage> OffscreenStage::open(const engine::StageSettings& stage, std::string& error) {
    // Owned from the start, so each early return below runs the destructor, which releases just
    // the parts made so far.
    std::unique_ptr<OffscreenStage> s(new OffscreenStage);
    const std::string fontPath = findDejaVuSans(error);
    if (fontPath.empty()) return nullptr;
    if (TTF_Init() != 0) {
        error = std::string("cannot start the text renderer: ") + TTF_GetError();
        return nullptr;
    }
    s->ttf_ = true;
    const int width = static_cast<int>(std::lround(stage.width));
    const int height = static_cast<int>(std::lround(stage.height));
    s->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (s->surface_) s->renderer_ = SDL_CreateSoftwareRenderer(s->surface_);
    // renderer_ also stays null when the surface could not be made, so one test covers both
    // failures.
    if (!s->renderer_) {
        error = std::string("cannot draw off screen: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(s->renderer_, SDL_BLENDMODE_BLEND);
    s->text_ = std::make_unique<TextCache>(s->renderer_, fontPath);
    s->scene_ = std::make_unique<SceneRenderer>(s->renderer_, *s->text_);
    s->view_ = {stage.width, stage.height, width, height, width, height};
    return s;
}

OffscreenStage::~OffscreenStage() {
    // The textures belong to the renderer: they go first.
    scene_.reset();
    // The scene renderer was built with a reference to this cache, so the cache outlives it; the
    // SDL renderer in turn goes before the surface it draws into.
    text_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (ttf_) TTF_Quit();
}

void OffscreenStage::draw(engine::Runtime& runtime) {
    scene_->draw(runtime, view_);
    text_->endFrame();
}

std::vector<std::uint8_t> OffscreenStage::png(std::string& error) {
    // The cast makes the product a size_t before it can overflow an int. Rows are packed at four
    // bytes a pixel, so 640 by 480 takes 1,228,800 bytes.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(view_.outputWidth) * view_.outputHeight * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                             view_.outputWidth * 4) != 0) {
        error = std::string("cannot read the picture: ") + SDL_GetError();
        return {};
    }
    std::vector<std::uint8_t> bytes = encodePng(view_.outputWidth, view_.outputHeight, pixels);
    if (bytes.empty()) error = "out of memory while encoding the picture";
    return bytes;
}

// Lays the text out in pixels, then divides by the scale to return to the text's own units. At
// scale 2, font size 12 is laid out at 24 and a box 100 wide wraps at 200; a texture 180 pixels
// wide then measures 90.
art::TextLayout OffscreenStage::measure(const art::TextPaint& text) {
    // As the renderer lays it: at the pixel size its clip's scale gives, wrapped to its box.
    const double scale = pixelScale(text.toStage.then(view_.stageToOutput()));
    const int pixelSize = static_cast<int>(std::lround(text.fontSize * scale));
    // Truncated rather than rounded, so the wrap width never exceeds the box; 0 stands for a box
    // without a width.
    const int wrap = text.box.width > 0 ? static_cast<int>(text.box.width * scale) : 0;
    const TextCache::Texture t = text_->get(text.text, pixelSize, wrap,
                                            text.centred ? TextCache::Align::Centre : TextCache::Align::Left);
    // A clip flattened to nothing has scale 0, which must not reach the divisions below; its
    // layout is empty, as when there is no texture.
    if (!t.texture || scale <= 0) return {};
    return {t.width / scale,
            t.height / scale,
            {t.ink.x / scale, t.ink.y / scale, t.ink.w / scale, t.ink.h / scale}};
}

}  // namespace platform::sdl
