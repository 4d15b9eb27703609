#include "platform/sdl/renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/sdl/clip_geometry.h"

namespace platform::sdl {

namespace {

constexpr int kSmallestReadableText = 4;  // pixels
// A raised clip: the edge lit from the top left and shadowed at the bottom right, and a shadow cast
// down and to the right, in output pixels of a stage shown at its own size.
constexpr double kBevel = 3;
constexpr double kShadowOffset = 4;
constexpr double kLitAlpha = 0.55;
constexpr double kShadedAlpha = 0.5;
constexpr double kShadowAlpha = 0.45;
constexpr double kHotspotEdge = 2;
constexpr double kHotspotAlpha = 0.45;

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

// Whether a text laid in `box` (clip coordinates, mapped by `t`) lies wholly outside the output. A
// text may spill past its box, so the box is taken with a margin of its own size all round; a text
// without a box to wrap to is never taken as off.
bool textOffScreen(const engine::Rect& box, const engine::Transform& t, const StageView& view) {
    if (box.width <= 0 || box.height <= 0) return false;
    const std::vector<engine::Point> corners =
        outline(engine::Shape::Rect, grown(box, box.width, box.height), t);
    double left = corners[0].x, right = left, top = corners[0].y, bottom = top;
    for (const engine::Point& c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        top = std::min(top, c.y);
        bottom = std::max(bottom, c.y);
    }
    return right < 0 || bottom < 0 || left > view.outputWidth || top > view.outputHeight;
}

// SDL's software renderer sums texture coordinates times the drawn area in fixed point, and those sums
// overflow (drawing garbage, or reading past the texture) once a text's texture is many times the
// size of the output. A text larger than that is a fault in the data, which the look check names; it
// is drawn at the largest size that fits: within the output, and within its box with the margin a
// text may spill by (as in textOffScreen).
SDL_Point drawableTextSize(const engine::Rect& box, double scale, const StageView& view) {
    double width = view.outputWidth, height = view.outputHeight;
    if (box.width > 0 && box.height > 0) {
        width = std::min(width, 3 * box.width * scale);
        height = std::min(height, 3 * box.height * scale);
    }
    return {static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace

void SceneRenderer::draw(engine::Runtime& runtime, const StageView& view) {
    repaint(runtime);
    draw(view);
}

bool SceneRenderer::repaint(engine::Runtime& runtime) {
    art::paint(runtime, fresh_);
    if (fresh_ == painting_) return false;
    std::swap(fresh_, painting_);
    return true;
}

void SceneRenderer::draw(const StageView& view) {
    const SDL_Color bg = colourOf(painting_.background, 1);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer_);
    for (const art::Paint& item : painting_.items) {
        if (const auto* s = std::get_if<art::ShapePaint>(&item))
            drawShape(*s, view);
        else if (const auto* g = std::get_if<art::GlowPaint>(&item))
            drawGlow(*g, view);
        else
            drawText(std::get<art::TextPaint>(item), view);
    }
}

void SceneRenderer::drawShape(const art::ShapePaint& s, const StageView& view) {
    const engine::Transform t = s.toStage.then(view.stageToOutput());
    const double unit = 1 / std::max(pixelScale(t), 1e-6);  // one output pixel in the clip's units
    switch (s.relief) {
        case art::Relief::Flat:
            fillPolygon(outline(s.shape, s.rect, t), colourOf(s.colour, s.alpha));
            break;
        case art::Relief::Raised:
            drawRaised(s, view);
            break;
        case art::Relief::Outline: {
            const double edge = kHotspotEdge * unit;
            const SDL_Color line = colourOf(s.colour, kHotspotAlpha * s.alpha);
            innerColours_.assign(4, line);
            fillRing(outline(engine::Shape::Rect, s.rect, t),
                     outline(engine::Shape::Rect, grown(s.rect, edge, edge), t), innerColours_,
                     innerColours_);
            break;
        }
    }
}

void SceneRenderer::drawRaised(const art::ShapePaint& s, const StageView& view) {
    const engine::Transform t = s.toStage.then(view.stageToOutput());
    // Measured on the stage, so a bigger window shows the same relief.
    const double perStageUnit = std::max(pixelScale(s.toStage), 1e-6);
    const double bevel = std::min(kBevel / perStageUnit, std::min(s.rect.width, s.rect.height) / 4);
    const engine::Transform toOutput = view.stageToOutput();

    std::vector<engine::Point> shadow = outline(s.shape, s.rect, t);
    for (engine::Point& p : shadow) p = {p.x + kShadowOffset * toOutput.a, p.y + kShadowOffset * toOutput.d};
    fillPolygon(shadow, colourOf(0x000000, kShadowAlpha * s.alpha));
    fillPolygon(outline(s.shape, s.rect, t), colourOf(s.colour, s.alpha));

    const SDL_Color lit = colourOf(0xFFFFFF, kLitAlpha * s.alpha);
    const SDL_Color shaded = colourOf(0x000000, kShadedAlpha * s.alpha);
    const engine::Rect inner = grown(s.rect, -bevel, -bevel);
    if (s.shape == engine::Shape::Ellipse) {
        // Lit where the edge faces up and to the left, shaded where it faces away.
        const std::vector<engine::Point> out = outline(s.shape, s.rect, t);
        innerColours_.clear();
        outerColours_.clear();
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double angle =
                2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(out.size());
            const double facing = -(std::cos(angle) + std::sin(angle)) / std::sqrt(2.0);
            const SDL_Color c = facing >= 0 ? colourOf(0xFFFFFF, kLitAlpha * facing * s.alpha)
                                            : colourOf(0x000000, -kShadedAlpha * facing * s.alpha);
            innerColours_.push_back(c);
            outerColours_.push_back(c);
        }
        fillRing(outline(s.shape, inner, t), out, innerColours_, outerColours_);
        return;
    }
    const std::vector<engine::Point> o = outline(engine::Shape::Rect, s.rect, t);  // clockwise from top-left
    const std::vector<engine::Point> i = outline(engine::Shape::Rect, inner, t);
    fillPolygon({o[0], o[1], i[1], i[0]}, lit);     // top
    fillPolygon({o[0], i[0], i[3], o[3]}, lit);     // left
    fillPolygon({i[3], i[2], o[2], o[3]}, shaded);  // bottom
    fillPolygon({i[1], o[1], o[2], i[2]}, shaded);  // right
}

void SceneRenderer::drawGlow(const art::GlowPaint& paint, const StageView& view) {
    const engine::Glow& g = paint.glow;
    const double strength = std::clamp(g.alpha, 0.0, 1.0) * std::clamp(g.strength, 0.0, 1.0) * paint.alpha;
    if (strength <= 0 || (g.blurX <= 0 && g.blurY <= 0)) return;
    const SDL_Color inner = colourOf(g.color, strength);
    const SDL_Color outer = colourOf(g.color, 0);
    const engine::Rect& own = paint.rect;
    if (!own.empty()) {
        // The blur is measured on the stage; the outline grows in the clip's own units.
        double sx = 0, sy = 0;
        axisScales(paint.toStage, sx, sy);
        if (sx <= 0 || sy <= 0) return;
        const engine::Transform t = paint.toStage.then(view.stageToOutput());
        const std::vector<engine::Point> from = outline(paint.shape, own, t);
        innerColours_.assign(from.size(), inner);
        outerColours_.assign(from.size(), outer);
        fillRing(from, outline(paint.shape, grown(own, g.blurX / sx, g.blurY / sy), t), innerColours_,
                 outerColours_);
        return;
    }
    // A clip drawn only by its children glows around all of them.
    const engine::Rect& bounds = paint.bounds;
    if (bounds.empty()) return;
    const engine::Transform s = view.stageToOutput();
    innerColours_.assign(4, inner);
    outerColours_.assign(4, outer);
    fillRing(outline(engine::Shape::Rect, bounds, s),
             outline(engine::Shape::Rect, grown(bounds, g.blurX, g.blurY), s), innerColours_, outerColours_);
}

void SceneRenderer::drawText(const art::TextPaint& p, const StageView& view) {
    const engine::Transform t = p.toStage.then(view.stageToOutput());
    const double scale = pixelScale(t);
    const int pixelSize = static_cast<int>(std::lround(p.fontSize * scale));
    if (pixelSize < kSmallestReadableText) return;
    // Panels parked off the stage hold many texts; making their textures would only slow a frame.
    if (textOffScreen(p.box, t, view)) return;
    const SDL_Point limit = drawableTextSize(p.box, scale, view);
    // A wrapped text's texture is as wide as its wrap, whatever its size.
    const int wrap = p.box.width > 0 ? std::min(static_cast<int>(p.box.width * scale), limit.x) : 0;
    const TextCache::Texture tex = fittedText(p, pixelSize, wrap, limit);
    if (!tex.texture) return;
    const double w = tex.width / scale, h = tex.height / scale;
    const engine::Point topLeft =
        p.centred ? engine::Point{p.box.left + p.box.width / 2 - w / 2, p.box.top + p.box.height / 2 - h / 2}
                  : engine::Point{p.box.left, p.box.top};
    const engine::Point corners[4] = {t.apply(topLeft), t.apply({topLeft.x + w, topLeft.y}),
                                      t.apply({topLeft.x, topLeft.y + h}),
                                      t.apply({topLeft.x + w, topLeft.y + h})};
    drawTexture(tex.texture, corners, colourOf(p.colour, 1));
}

TextCache::Texture SceneRenderer::fittedText(const art::TextPaint& p, int pixelSize, int wrap,
                                             SDL_Point limit) {
    const TextCache::Align align = p.centred ? TextCache::Align::Centre : TextCache::Align::Left;
    // A line is taller than its letters' size, so no larger size can fit.
    int size = std::min(pixelSize, limit.y);
    while (size >= kSmallestReadableText) {
        const TextCache::Texture tex = text_.get(p.text, size, wrap, align);
        if (!tex.texture || (tex.width <= limit.x && tex.height <= limit.y)) return tex;
        const double shrink =
            std::min(static_cast<double>(limit.x) / tex.width, static_cast<double>(limit.y) / tex.height);
        size = std::min(size - 1, static_cast<int>(size * shrink));
    }
    return {};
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
                             const std::vector<SDL_Color>& innerColours,
                             const std::vector<SDL_Color>& outerColours) {
    const int n = static_cast<int>(inner.size());
    if (n < 3 || outer.size() != inner.size() || innerColours.size() != inner.size() ||
        outerColours.size() != inner.size())
        return;
    vertices_.clear();
    indices_.clear();
    for (int i = 0; i < n; ++i) vertices_.push_back({toF(inner[i]), innerColours[i], {0, 0}});
    for (int i = 0; i < n; ++i) vertices_.push_back({toF(outer[i]), outerColours[i], {0, 0}});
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
