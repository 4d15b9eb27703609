#include "platform/sdl/renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/clip_geometry.h"

namespace platform::sdl {

namespace {

constexpr double kTextPadding = 4;        // between a text field's edge and its text, in the clip's units
constexpr int kSmallestReadableText = 4;  // pixels

SDL_Color colourOf(std::uint32_t rgb, double alpha) {
    return {static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb),
            static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255))};
}

SDL_FPoint toF(engine::Point p) { return {static_cast<float>(p.x), static_cast<float>(p.y)}; }

// How long one unit along each of the clip's own axes is on the stage.
void axisScales(const engine::Transform& t, double& sx, double& sy) {
    sx = std::hypot(t.a, t.b);
    sy = std::hypot(t.c, t.d);
}

}  // namespace

void SceneRenderer::draw(engine::Runtime& runtime, const StageView& view) {
    const SDL_Color bg = colourOf(runtime.stageSettings().color, 1);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer_);
    for (const auto& child : runtime.stage().children()) drawClip(*child, 1.0, view);
}

void SceneRenderer::drawClip(const engine::Clip& clip, double parentAlpha, const StageView& view) {
    if (!clip.visible) return;
    const double alpha = drawnAlpha(parentAlpha, clip.alpha);
    if (alpha <= 0) return;  // nothing below it can show either
    const engine::Transform t = clipToOutput(clip, view);
    const engine::Rect own = clip.ownRect();
    const engine::Look& look = clip.look();
    if (clip.glow) drawGlow(clip, t, alpha, view);
    if (!own.empty()) {
        if (look.shape != engine::Shape::None) {
            fillPolygon(outline(look.shape, own, t), colourOf(look.color, alpha));
        } else if (pressable(clip)) {
            // An invisible hotspot still shows the player where it is.
            const double edge = 2 / std::max(pixelScale(t), 1e-6);
            const SDL_Color line = colourOf(0xFFFFFF, 0.45 * alpha);
            fillRing(outline(engine::Shape::Rect, own, t),
                     outline(engine::Shape::Rect, grown(own, edge, edge), t), line, line);
        }
    }
    drawTexts(clip, t, alpha);
    for (const auto& child : clip.children()) drawClip(*child, alpha, view);
}

void SceneRenderer::drawGlow(const engine::Clip& clip, const engine::Transform& t, double alpha,
                             const StageView& view) {
    const engine::Glow& g = *clip.glow;
    const double strength = std::clamp(g.alpha, 0.0, 1.0) * std::clamp(g.strength, 0.0, 1.0) * alpha;
    if (strength <= 0 || (g.blurX <= 0 && g.blurY <= 0)) return;
    const SDL_Color inner = colourOf(g.color, strength);
    const SDL_Color outer = colourOf(g.color, 0);
    const engine::Rect own = clip.ownRect();
    if (!own.empty()) {
        // The blur is measured on the stage; the outline grows in the clip's own units.
        double sx = 0, sy = 0;
        axisScales(clip.stageTransform(), sx, sy);
        if (sx <= 0 || sy <= 0) return;
        const engine::Shape shape =
            clip.look().shape == engine::Shape::Ellipse ? engine::Shape::Ellipse : engine::Shape::Rect;
        fillRing(outline(shape, own, t), outline(shape, grown(own, g.blurX / sx, g.blurY / sy), t), inner,
                 outer);
        return;
    }
    // A clip drawn only by its children glows around all of them.
    const engine::Rect bounds = clip.stageBounds();
    if (bounds.empty()) return;
    const engine::Transform s = view.stageToOutput();
    fillRing(outline(engine::Shape::Rect, bounds, s),
             outline(engine::Shape::Rect, grown(bounds, g.blurX, g.blurY), s), inner, outer);
}

void SceneRenderer::drawTexts(const engine::Clip& clip, const engine::Transform& t, double alpha) {
    const engine::Rect own = clip.ownRect();
    if (const std::string caption = shownCaption(clip); !caption.empty())
        drawText(caption, own, true, clip, t, alpha);
    if (clip.hasText() && !clip.text().empty()) {
        const engine::Rect inside = own.empty() ? own : grown(own, -kTextPadding, -kTextPadding);
        drawText(clip.text(), inside, false, clip, t, alpha);
    }
}

void SceneRenderer::drawText(const std::string& text, const engine::Rect& box, bool centred,
                             const engine::Clip& clip, const engine::Transform& t, double alpha) {
    const double scale = pixelScale(t);
    const int pixelSize = static_cast<int>(std::lround(clip.look().fontSize * scale));
    if (pixelSize < kSmallestReadableText) return;
    const int wrap = box.width > 0 ? static_cast<int>(box.width * scale) : 0;
    const TextCache::Texture tex =
        text_.get(text, pixelSize, wrap, centred ? TextCache::Align::Centre : TextCache::Align::Left);
    if (!tex.texture) return;
    const double w = tex.width / scale, h = tex.height / scale;
    const engine::Point topLeft =
        centred ? engine::Point{box.left + box.width / 2 - w / 2, box.top + box.height / 2 - h / 2}
                : engine::Point{box.left, box.top};
    engine::Point corners[4] = {t.apply(topLeft), t.apply({topLeft.x + w, topLeft.y}),
                                t.apply({topLeft.x, topLeft.y + h}), t.apply({topLeft.x + w, topLeft.y + h})};
    // A faint shadow keeps light text readable on light art.
    engine::Point shadow[4];
    for (int i = 0; i < 4; ++i) shadow[i] = {corners[i].x + 1, corners[i].y + 1};
    drawTexture(tex.texture, shadow, colourOf(0x000000, 0.6 * alpha));
    drawTexture(tex.texture, corners, colourOf(clip.look().textColor, alpha));
}

void SceneRenderer::drawCentredText(const std::string& text, engine::Point centre, int pixelSize,
                                    std::uint32_t colour, double alpha) {
    const TextCache::Texture tex = text_.get(text, pixelSize, 0, TextCache::Align::Centre);
    if (!tex.texture) return;
    const double l = centre.x - tex.width / 2.0, top = centre.y - tex.height / 2.0;
    const engine::Point corners[4] = {
        {l, top}, {l + tex.width, top}, {l, top + tex.height}, {l + tex.width, top + tex.height}};
    drawTexture(tex.texture, corners, colourOf(colour, alpha));
}

void SceneRenderer::fillRect(const engine::Rect& r, std::uint32_t colour, double alpha) {
    fillPolygon(outline(engine::Shape::Rect, r, engine::Transform{}), colourOf(colour, alpha));
}

void SceneRenderer::fillPolygon(const std::vector<engine::Point>& points, SDL_Color colour) {
    if (points.size() < 3 || colour.a == 0) return;
    vertices_.clear();
    indices_.clear();
    for (const engine::Point& p : points) vertices_.push_back({toF(p), colour, {0, 0}});
    // Outlines are convex, so a fan from the first point covers them.
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i)
        indices_.insert(indices_.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

void SceneRenderer::fillRing(const std::vector<engine::Point>& inner, const std::vector<engine::Point>& outer,
                             SDL_Color innerColour, SDL_Color outerColour) {
    const int n = static_cast<int>(inner.size());
    if (n < 3 || outer.size() != inner.size()) return;
    vertices_.clear();
    indices_.clear();
    for (const engine::Point& p : inner) vertices_.push_back({toF(p), innerColour, {0, 0}});
    for (const engine::Point& p : outer) vertices_.push_back({toF(p), outerColour, {0, 0}});
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        indices_.insert(indices_.end(), {i, j, n + j, i, n + j, n + i});
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

void SceneRenderer::drawTexture(SDL_Texture* texture, const engine::Point (&c)[4], SDL_Color tint) {
    const SDL_Vertex v[4] = {{toF(c[0]), tint, {0, 0}},
                             {toF(c[1]), tint, {1, 0}},
                             {toF(c[2]), tint, {0, 1}},
                             {toF(c[3]), tint, {1, 1}}};
    const int indices[6] = {0, 1, 2, 2, 1, 3};
    SDL_RenderGeometry(renderer_, texture, v, 4, indices, 6);
}

}  // namespace platform::sdl
