#include "platform/art/look_check.h"

#include <optional>

namespace platform::art {

namespace {

constexpr double kTouching = 1;      // stage units two things may share at their edges
constexpr std::size_t kQuoted = 40;  // characters of a text quoted in a message

bool paintsArea(const Paint& item) {
    const auto* s = std::get_if<ShapePaint>(&item);
    return s && s->relief != Relief::Outline && s->alpha > 0;
}

bool contains(const engine::Rect& outer, const engine::Rect& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right() >= inner.right() &&
           outer.bottom() >= inner.bottom();
}

// Put out of sight on purpose by something painted later: dimmed under a veil that spans its letters
// (the blocker behind an open panel), or hidden whole under a cover (the cover of a page arrow that is
// off), rather than partly covered by what happens to lie there.
bool outOfSight(const std::vector<Paint>& items, const std::vector<engine::Rect>& area, std::size_t text,
                const engine::Rect& ink) {
    for (std::size_t j = text + 1; j < items.size(); ++j) {
        if (!paintsArea(items[j])) continue;
        const auto& s = std::get<ShapePaint>(items[j]);
        if (s.alpha < 1 ? contains(area[j], ink) : contains(area[j], area[text])) return true;
    }
    return false;
}

engine::Rect inset(const engine::Rect& r, double by) {
    return {r.left + by, r.top + by, r.width - 2 * by, r.height - 2 * by};
}

std::string describe(const TextPaint& t) {
    std::string quoted = t.text.size() > kQuoted ? t.text.substr(0, kQuoted) + "..." : t.text;
    for (char& c : quoted)
        if (c == '\n') c = ' ';
    return std::string(t.caption ? "caption" : "text") + " \"" + quoted + "\" of " + t.clip->path();
}

std::string describe(const Paint& item) {
    if (const auto* s = std::get_if<ShapePaint>(&item))
        return "'" + s->clip->path() + "' [" + s->clip->symbol().name + "]";
    if (const auto* t = std::get_if<TextPaint>(&item)) return "the " + describe(*t);
    return "a glow";
}

bool isWithin(const engine::Clip* c, const engine::Clip* ancestor) {
    for (; c; c = c->parent())
        if (c == ancestor) return true;
    return false;
}

const engine::Clip* clipOf(const Paint& item) {
    return std::visit([](const auto& p) { return p.clip; }, item);
}

// The first word of a wrapped text wider than its box, which the renderer then breaks; empty if none.
std::string brokenWord(const TextPaint& t, TextMeasure& measure) {
    if (t.box.width <= 0) return {};
    TextPaint word = t;
    word.box.width = 0;  // unwrapped
    std::size_t start = 0;
    while (start < t.text.size()) {
        std::size_t end = t.text.find_first_of(" \n", start);
        if (end == std::string::npos) end = t.text.size();
        if (end > start) {
            word.text = t.text.substr(start, end - start);
            if (measure.measure(word).ink.width > t.box.width) return word.text;
        }
        start = end + 1;
    }
    return {};
}

// The first clip painted before the text, neither its own nor one that holds it, that its letters lie on
// where they leave their own clip; none when they stay inside it.
std::optional<std::size_t> spilledOnto(const std::vector<Paint>& items, const std::vector<engine::Rect>& area,
                                       std::size_t text, const engine::Rect& letters) {
    const engine::Clip* clip = std::get<TextPaint>(items[text]).clip;
    if (!clip->ownRect().empty() && contains(area[text], letters)) return std::nullopt;
    for (std::size_t j = 0; j < text; ++j)
        if (paintsArea(items[j]) && area[j].intersects(letters) && !isWithin(clip, clipOf(items[j])))
            return j;
    return std::nullopt;
}

}  // namespace

engine::Rect inkOnStage(const TextPaint& t, const TextLayout& layout) {
    if (layout.ink.empty()) return {};
    const engine::Rect& b = t.box;
    const engine::Point corner = t.centred ? engine::Point{b.left + b.width / 2 - layout.width / 2,
                                                           b.top + b.height / 2 - layout.height / 2}
                                           : engine::Point{b.left, b.top};
    const engine::Rect& i = layout.ink;
    return t.toStage.map({corner.x + i.left, corner.y + i.top, i.width, i.height});
}

std::vector<std::string> checkPainting(const Painting& painting, TextMeasure& measure,
                                       const std::set<const engine::Clip*>& moving) {
    const std::vector<Paint>& items = painting.items;
    auto inMotion = [&](const Paint& item) {
        for (const engine::Clip* c = clipOf(item); c; c = c->parent())
            if (moving.count(c)) return true;
        return false;
    };
    std::vector<engine::Rect> ink(items.size()), area(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (const auto* t = std::get_if<TextPaint>(&items[i])) {
            ink[i] = inkOnStage(*t, measure.measure(*t));
            area[i] = t->clip->ownRect().empty() ? ink[i] : t->toStage.map(t->clip->ownRect());
        } else if (paintsArea(items[i])) {
            const auto& s = std::get<ShapePaint>(items[i]);
            area[i] = s.toStage.map(s.rect);
        }
    }

    std::vector<std::string> problems;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto* t = std::get_if<TextPaint>(&items[i]);
        if (!t || ink[i].empty() || !ink[i].intersects(painting.stage) || inMotion(items[i]) ||
            outOfSight(items, area, i, ink[i]))
            continue;
        if (const std::string word = brokenWord(*t, measure); !word.empty())
            problems.push_back(describe(*t) + " breaks the word \"" + word + "\", wider than its box");
        const Rgb fill = fillAt(painting, i, ink[i].centre());
        const double ratio = contrastRatio(t->colour, fill);
        if (ratio < kReadableContrast)
            problems.push_back(describe(*t) + " reads " + ratioName(ratio) + " in " + colourName(t->colour) +
                               " on " + colourName(fill) + ", below " + ratioName(kReadableContrast));
        const engine::Rect letters = inset(ink[i], kTouching);
        if (auto below = spilledOnto(items, area, i, letters))
            problems.push_back(describe(*t) + " spills onto " + describe(items[*below]));
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            const engine::Rect& above = std::holds_alternative<TextPaint>(items[j]) ? ink[j] : area[j];
            if (above.intersects(letters) && !inMotion(items[j])) {
                problems.push_back(describe(*t) + " is covered by " + describe(items[j]));
                break;
            }
        }
    }
    return problems;
}

}  // namespace platform::art
