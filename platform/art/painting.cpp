/*
 * Turns the stage's clip tree into a flat list of glows, shapes and texts, ordered from back to
 * front. The walk is depth first: a clip's own items go in before its children's, so children lie
 * on top. Each text takes its colour from the fill that the items already listed leave beneath it,
 * which makes the order of insertion part of the result. The press and caption helpers at the end
 * decide what gets an outline or a label.
 */
#include "platform/art/painting.h"

#include <algorithm>

namespace platform::art {

namespace {

constexpr double kTextPadding = 4;  // between a text field's edge and its text, in the clip's units
constexpr Rgb kDefaultText = 0xFFFFFF;
constexpr Rgb kHotspotEdge = 0xFFFFFF;

bool listensForPresses(const engine::Clip& clip) {
    using engine::Event;
    return clip.hasHandlers(Event::Down) || clip.hasHandlers(Event::Up) || clip.hasHandlers(Event::Click);
}

// Something inside it shows a caption: the clip is labelled by its parts.
bool labelledWithin(const engine::Clip& clip) {
    // A hidden child is skipped with its whole subtree, so captions that don't show never count as
    // a label.
    for (const auto& child : clip.children())
        if (child->visible && (!child->caption().empty() || labelledWithin(*child))) return true;
    return false;
}

bool holdsOthers(const engine::Clip& clip) { return clip.symbol().holdsOthers() || !clip.children().empty(); }

bool inside(const ShapePaint& s, engine::Point stagePoint) {
    if (!s.toStage.invertible()) return false;
    // Testing in the clip's own units keeps the answer right for rotated or scaled shapes.
    const engine::Point p = s.toStage.inverse().apply(stagePoint);
    if (s.shape != engine::Shape::Ellipse) return s.rect.contains(p);
    const engine::Point c = s.rect.centre();
    // Offsets are scaled to the half axes: in a 100 by 50 ellipse, a point 40 right of the centre
    // gives 0.8 and 0, sum 0.64, inside; a corner of the rectangle gives 1 + 1 = 2, outside.
    const double dx = (p.x - c.x) / (s.rect.width / 2), dy = (p.y - c.y) / (s.rect.height / 2);
    return dx * dx + dy * dy <= 1;
}

class Painter {
  public:
    explicit Painter(Painting& out) : out_(out) {}

    void clip(const engine::Clip& c, double parentAlpha) {
        if (!c.visible) return;
        const double alpha = drawnAlpha(parentAlpha, c.alpha);
        if (alpha <= 0) return;  // nothing below it can show either
        const engine::Transform t = c.stageTransform();
        if (c.glow) {
            const engine::Shape shape =
                c.look().shape == engine::Shape::Ellipse ? engine::Shape::Ellipse : engine::Shape::Rect;
            // A clip without a rectangle of its own passes its stage bounds to the glow instead;
            // otherwise that last field stays empty.
            const engine::Rect own = c.ownRect();
            out_.items.push_back(
                GlowPaint{&c, *c.glow, alpha, t, own, shape, own.empty() ? c.stageBounds() : engine::Rect{}});
        }
        // A text field waiting for its text is not there yet.
        if (!c.hasText() || !c.text().empty()) {
            const bool pressable = takesPress(c);
            shape(c, t, alpha, pressable);
            // A pressable clip that is even partly faded, by itself or by a parent, has its
            // caption treated as not live.
            texts(c, t, pressable && alpha >= 1);
        }
        // Children are visited even when the clip is a text field still without text.
        for (const auto& child : c.children()) clip(*child, alpha);
    }

  private:
    void shape(const engine::Clip& c, const engine::Transform& t, double alpha, bool pressable) {
        const engine::Rect own = c.ownRect();
        if (own.empty()) return;
        const engine::Look& look = c.look();
        if (look.shape != engine::Shape::None)
            out_.items.push_back(ShapePaint{&c, t, own, look.shape, look.color, alpha,
                                            pressable ? Relief::Raised : Relief::Flat});
        else if (pressable)
            out_.items.push_back(
                ShapePaint{&c, t, own, engine::Shape::Rect, kHotspotEdge, alpha, Relief::Outline});
    }

    void texts(const engine::Clip& c, const engine::Transform& t, bool live) {
        if (std::string caption = shownCaption(c); !caption.empty())
            text(c, t, captionBox(c), std::move(caption), true, !live);
        if (c.hasText() && !c.text().empty()) {
            // Padding comes off both sides, so a 100 by 30 field leaves 92 by 22. An empty
            // rectangle is passed on as it is, since shrinking it would give negative sizes.
            const engine::Rect own = c.ownRect();
            const engine::Rect inside =
                own.empty() ? own
                            : engine::Rect{own.left + kTextPadding, own.top + kTextPadding,
                                           own.width - 2 * kTextPadding, own.height - 2 * kTextPadding};
            text(c, t, inside, c.text(), false, false);
        }
    }

    void text(const engine::Clip& c, const engine::Transform& t, const engine::Rect& box, std::string s,
              bool caption, bool muted) {
        TextPaint p{&c, t, box, std::move(s), c.look().fontSize, caption, caption};
        // Must run before this text is added: the items so far are exactly what lies under it. The
        // fill is sampled at one point, the centre of the box.
        p.fill = fillAt(out_, out_.items.size(), t.apply(box.centre()));
        // A colour the art chose stays when it reads well; a muted caption is the art's own choice too.
        const std::optional<Rgb> given = c.look().textColor;
        p.colour = readableOn(given.value_or(kDefaultText), p.fill);
        // Muting starts from the readable colour, and only where the look gives no text colour.
        if (muted && !given) p.colour = mutedOn(p.colour, p.fill);
        out_.items.push_back(std::move(p));
    }

    Painting& out_;
};

}  // namespace

void paint(engine::Runtime& runtime, Painting& out) {
    const engine::StageSettings& stage = runtime.stageSettings();
    // Background and an emptied list must be in place before the walk, because texts look up their
    // fill in both.
    out.background = stage.color;
    out.stage = {0, 0, stage.width, stage.height};
    out.items.clear();
    Painter painter(out);
    for (const auto& child : runtime.stage().children()) painter.clip(*child, 1.0);
}

// Opacity multiplies down the tree: 0.5 inside 0.5 draws at 0.25, and a clip's 1.5 counts as 1.
double drawnAlpha(double parentAlpha, double alpha) { return parentAlpha * std::clamp(alpha, 0.0, 1.0); }

bool takesPress(const engine::Clip& clip) { return clip.mouseEnabled && listensForPresses(clip); }

// Climbs from the hit clip through its parents, so a listener on a container counts too; null
// gives false.
bool pressReachesListener(const engine::Clip* hit) {
    for (const engine::Clip* c = hit; c; c = c->parent())
        if (listensForPresses(*c)) return true;
    return false;
}

std::string shownCaption(const engine::Clip& clip) {
    const std::string& caption = clip.caption();
    // The clip's name stands in only for a pressable clip with no caption of its own and none
    // showing inside it.
    if (!caption.empty() || !takesPress(clip) || labelledWithin(clip)) return caption;
    return clip.name();
}

engine::Rect captionBox(const engine::Clip& clip) {
    return clip.look().captionArea(clip.ownRect(), holdsOthers(clip));
}

// Blends the shapes under the point from the back forwards, over the first `end` items; outlines,
// glows and texts don't count. White at alpha 0.5 over black gives 127.5 per channel, rounded to
// 128, so 0x808080.
Rgb fillAt(const Painting& painting, std::size_t end, engine::Point stagePoint) {
    Rgb fill = painting.background;
    for (std::size_t i = 0; i < end && i < painting.items.size(); ++i)
        if (const auto* s = std::get_if<ShapePaint>(&painting.items[i]);
            s && s->relief != Relief::Outline && inside(*s, stagePoint))
            fill = blend(s->colour, fill, s->alpha);
    return fill;
}

}  // namespace platform::art
