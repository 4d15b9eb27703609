/*
 * Builds each event from the game's state at that moment. next() tries a restart after a quit,
 * then an answer to the exit dialog, then a step towards the level, then a random event; the first
 * to yield a line wins. The random choices all draw from the one generator, so adding, dropping or
 * reordering a draw changes every later event of a seed. Presses pass through startsNoBuiltLevel
 * or go to a clip picked by name, and leave as text in the script language.
 */
#include "app/soak/event_stream.h"

#include <array>
#include <charconv>
#include <functional>
#include <vector>

#include "engine/names.h"
#include "shell/level_strip.h"

namespace app::soak {

using engine::Clip;
using engine::Point;

namespace {

// to_chars without a precision writes the shortest text that parses back to the same double, and
// it ignores the locale, so a replay hits the same point. The longest such text is 24 characters
// and fits the buffer.
std::string number(double v) {
    std::array<char, 32> buf{};
    auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), v);
    return ec == std::errc() ? std::string(buf.data(), end) : std::string("0");
}

// A clip counts as within itself, and a null clip, such as a hit test that found nothing, is
// within no clip.
bool within(const Clip* c, const Clip& ancestor) {
    for (; c; c = c->parent())
        if (c == &ancestor) return true;
    return false;
}

bool leadsAway(const Clip& c) {
    const std::string& n = c.name();
    return n == "options" || n == "menuBtn" || n == "levelSelectBtn";
}

std::string pressLine(Point p, const std::string& what) { return "press " + pointText(p) + "  # " + what; }

}  // namespace

std::string pointText(Point p) { return number(p.x) + " " + number(p.y); }

// The product wraps modulo 2^64, which is well defined for unsigned numbers. The multiplier is
// odd, so for one level no two seeds share a state, and adding the level gives each level its own
// stream under the same seed.
EventStream::EventStream(std::uint64_t seed, int level, std::function<bool(int)> built)
    : random_(seed * 0x9e3779b97f4a7c15ull + static_cast<std::uint64_t>(level)),
      level_(level),
      built_(std::move(built)) {}

bool EventStream::startsNoBuiltLevel(const Clip* hit) const {
    // The hit may be a part inside a tile, so the parents are searched too. Levels from
    // kFirstDownloadedLevel on are let through without asking built_.
    for (; hit; hit = hit->parent()) {
        auto n = engine::numberAfter(hit->name(), "levl");
        if (n && *n < shell::kFirstDownloadedLevel && !built_(*n)) return true;
    }
    return false;
}

// The top 53 bits fill a double's mantissa exactly. The largest result is (2^53 - 1) / 2^53, so 1
// never comes out, and between() relies on that to stay within its upper bound.
double EventStream::uniform() { return static_cast<double>(random_() >> 11) * 0x1.0p-53; }

long EventStream::between(long low, long high) {
    // The cast cuts off the fraction: for between(1, 100) a draw of 0.999 gives 1 + 99 = 100, and
    // 0.005 gives 1 + 0 = 1. Needs low <= high.
    return low + static_cast<long>(uniform() * static_cast<double>(high - low + 1));
}

std::string EventStream::next(HeadlessGame& game, const player::Player& player) {
    if (game.quitRequested()) return "restart";
    if (auto line = answerExitDialog(game, player)) return *line;
    // One call in ten away from the level plays a random event instead, so the other screens get
    // tried too. When no step leads on, the random event is the fallback.
    if (level_ != 0 && !inTheLevel(game) && chance(0.9))
        if (auto line = findTheLevel(game, player)) return *line;
    return anyEvent(game, player);
}

bool EventStream::inTheLevel(HeadlessGame& game) const {
    shell::Mainclass* root = game.root();
    return root && root->currentLabel() == "addlevel" && root->lev == level_;
}

std::optional<std::string> EventStream::pressNamed(const player::Player& player, const std::string& name) {
    for (Clip* c : player.shownClips(name))
        if (player.reachable(*c)) return pressLine(player.pressPoint(*c), name);
    return std::nullopt;
}

// Open over any screen until answered; "no" more often, so that play goes on.
std::optional<std::string> EventStream::answerExitDialog(HeadlessGame& game, const player::Player& player) {
    shell::Mainclass* root = game.root();
    Clip* dialog = root ? root->child("gamesClose_mc") : nullptr;
    // The draw comes last, so it is spent only while the dialog shows. In the remaining fifth of
    // cases play goes on as if the dialog were not there.
    if (!dialog || !dialog->shownOnStage() || !chance(0.8)) return std::nullopt;
    if (game.runtime().tweens().running(dialog, engine::TweenProp::Alpha))
        return std::nullopt;                                              // fading away
    const bool stuck = root->currentLabel() == "compage" && level_ != 0;  // the end page leads nowhere else
    return pressNamed(player, stuck || chance(0.1) ? "yes_btn" : "no_btn");
}

// One step of the way from wherever play stands to the level: through the title, the strip's pages,
// away from another level through the options panel, on from the level-complete and totals pages.
std::optional<std::string> EventStream::findTheLevel(HeadlessGame& game, const player::Player& player) {
    // Takes a single step per call and reads the screen afresh each time. It does not ask whether
    // the level is already shown: on "addlevel" it heads out of whatever level is there, so
    // callers check inTheLevel() first.
    shell::Mainclass* root = game.root();
    if (!root) return std::nullopt;
    const std::string screen = root->currentLabel();
    if (screen.empty()) return "wait 2000  # loading";
    if (screen == "playPage") return pressNamed(player, "play_btn");
    if (screen == "levelpage") {
        using shell::LevelStrip;
        Clip* strip = root->find("coml.comlevel");
        if (!strip) return std::nullopt;
        const double here = LevelStrip::pageX(LevelStrip::pageOf(level_));
        // The arrows react only while the strip stands still on a page.
        if (game.runtime().tweens().running(strip, engine::TweenProp::X))
            return "wait 1000  # the strip slides";
        // The comparison is exact, so a resting strip must stand on the very value pageX gives. A
        // page further off is reached over several calls, one arrow press each.
        if (strip->x == here) return pressNamed(player, engine::composeName("levl", level_));
        return pressNamed(player, strip->x < here ? "nextlevel" : "prevlevel");
    }
    if (screen == "addlevel") {
        // Leaving a level takes two calls: the first presses "options", and once the panel is
        // visible the next presses the button on it.
        if (root->stopPanel().visible) return pressNamed(player, "levelSelectBtn");
        return pressNamed(player, "options");
    }
    if (screen == "escapepage") return pressNamed(player, "nextbtnn");
    if (screen == "scorepage") return pressNamed(player, "nextbtnn1");
    // Once the exit dialog shows here, answerExitDialog picks "yes_btn" because a level is sought,
    // and next() turns the quit into a restart.
    if (screen == "compage") return std::string("key back  # the end page");
    return std::nullopt;
}

std::optional<EventStream::Target> EventStream::somethingPressable(HeadlessGame& game,
                                                                   const player::Player& player) {
    engine::Runtime& runtime = game.runtime();
    std::vector<Clip*> reachable;
    for (Clip* c : player.pressable(runtime.stage()))
        if (!startsNoBuiltLevel(c)) reachable.push_back(c);
    if (reachable.empty()) return std::nullopt;
    Clip* c = nullptr;
    // Headed for a level, the ways out of it are taken now and then rather than one press in five once
    // the options panel is open, so that most events are played in the level.
    for (int tries = 0; tries < 4 && (!c || (level_ != 0 && leadsAway(*c) && !chance(0.15))); ++tries)
        c = reachable[static_cast<std::size_t>(between(0, static_cast<long>(reachable.size()) - 1))];
    Point p = player.pressPoint(*c);
    if (c->width() > 0 && c->height() > 0 && chance(0.4)) {
        const engine::Rect r = c->ownRect();
        // A braced list is evaluated left to right, so x is drawn before y with every compiler.
        const Point inside = c->localToGlobal({r.left + uniform() * r.width, r.top + uniform() * r.height});
        const engine::StageSettings& stage = runtime.stageSettings();
        // The random point replaces the press point only if it lies on the stage and hits this
        // clip or a part of it; where another clip covers it, the press point stays.
        if (inside.x >= 0 && inside.y >= 0 && inside.x < stage.width && inside.y < stage.height &&
            within(runtime.hitTest(inside), *c))
            p = inside;
    }
    return Target{c, p};
}

Point EventStream::anyPoint(engine::Runtime& runtime) {
    const engine::StageSettings& stage = runtime.stageSettings();
    Point p;
    for (int tries = 0; tries < 8; ++tries) {
        p = {static_cast<double>(between(0, static_cast<long>(stage.width) - 1)),
             static_cast<double>(between(0, static_cast<long>(stage.height) - 1))};
        // A miss of the hit test passes too, so bare stage is as good as a clip.
        if (!startsNoBuiltLevel(runtime.hitTest(p))) return p;
    }
    return {0, 0};  // a corner, where no tile lies
}

std::string EventStream::waitLine() {
    const double kind = uniform();
    // Six waits in ten are short, three middling and one long: a kind of 0.7 gives 100 to 1500 ms.
    const long ms = kind < 0.6 ? between(1, 100) : kind < 0.9 ? between(100, 1500) : between(1500, 8000);
    return "wait " + std::to_string(ms);
}

std::string EventStream::anyEvent(HeadlessGame& game, const player::Player& player) {
    // One draw is held against rising limits, so each share is the gap between two of them: 0.55
    // presses, 0.08 stray presses, 0.07 drags, 0.02 each for the back key and the sensor, and the
    // remaining 0.26 waits. A kind of 0.71 is the back key.
    const double kind = uniform();
    if (kind < 0.55) {
        if (auto t = somethingPressable(game, player)) return pressLine(t->point, t->clip->path());
        return pressLine(anyPoint(game.runtime()), "a stray press");
    }
    if (kind < 0.63) return pressLine(anyPoint(game.runtime()), "a stray press");
    if (kind < 0.70) {
        auto t = somethingPressable(game, player);
        // The start is drawn in its own statement, before the end point, which keeps the order of
        // the draws fixed.
        Point from = t ? t->point : anyPoint(game.runtime());
        return "swipe " + pointText(from) + " " + pointText(anyPoint(game.runtime())) + "  # a drag" +
               (t ? " from " + t->clip->path() : std::string());
    }
    if (kind < 0.72) return "key back";
    if (kind < 0.74) return "sensor";
    return waitLine();
}

}  // namespace app::soak
