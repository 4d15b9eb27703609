#include "app/player/player.h"

#include <functional>
#include <sstream>

namespace player {

using engine::Clip;
using engine::Point;

namespace {

bool matches(const Clip& c, const std::string& name) {
    std::string path = c.path();
    return path == name || (path.size() > name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0 &&
                            path[path.size() - name.size() - 1] == '.');
}

void walk(const Clip& c, const std::function<void(const Clip&)>& fn) {
    fn(c);
    for (const auto& child : c.children()) walk(*child, fn);
}

std::string list(const std::vector<Clip*>& clips) {
    std::string s;
    for (const Clip* c : clips) s += "\n    " + c->path();
    return s;
}

bool isWithin(const Clip* c, const Clip& ancestor) {
    for (; c; c = c->parent())
        if (c == &ancestor) return true;
    return false;
}

}  // namespace

Player::Player(engine::Runtime& runtime, Probe& probe, std::ostream& out)
    : runtime_(runtime), probe_(probe), out_(out) {}

std::vector<Clip*> Player::allClips(const std::string& name) const {
    std::vector<Clip*> found;
    walk(runtime_.stage(), [&](const Clip& c) {
        if (&c != &runtime_.stage() && matches(c, name)) found.push_back(const_cast<Clip*>(&c));
    });
    return found;
}

std::vector<Clip*> Player::shownClips(const std::string& name) const {
    std::vector<Clip*> found;
    for (Clip* c : allClips(name))
        if (c->shownOnStage()) found.push_back(c);
    return found;
}

bool Player::unique(const std::vector<Clip*>& found, const std::string& name, const char* what, Clip*& out,
                    std::string& failure) const {
    if (found.empty()) {
        failure = std::string("no ") + what + " clip named '" + name + "'";
        return false;
    }
    if (found.size() > 1) {
        failure = "'" + name + "' names " + std::to_string(found.size()) + " " + what +
                  " clips (a dotted path tells them apart):" + list(found);
        return false;
    }
    out = found.front();
    return true;
}

Point Player::pressPoint(const Clip& clip) const {
    if (clip.width() > 0 && clip.height() > 0) return clip.localToGlobal(clip.ownRect().centre());
    return clip.stageBounds().centre();
}

bool Player::tapClip(Clip& clip, std::string& failure) {
    Point p = pressPoint(clip);
    const auto& stage = runtime_.stageSettings();
    std::ostringstream where;
    where << "(" << p.x << ", " << p.y << ")";
    if (p.x < 0 || p.y < 0 || p.x >= stage.width || p.y >= stage.height) {
        failure = "'" + clip.path() + "' has its centre " + where.str() + " outside the stage, where no player can press";
        return false;
    }
    Clip* hit = runtime_.hitTest(p);
    if (!isWithin(hit, clip)) {
        failure = "a press at the centre " + where.str() + " of '" + clip.path() + "' would hit " +
                  (hit ? "'" + hit->path() + "'" : std::string("nothing")) + " instead";
        return false;
    }
    runtime_.pointerMove(p);
    runtime_.pointerDown(p);
    runtime_.pointerUp(p);
    return true;
}

bool Player::tap(const std::string& name, std::string& failure) {
    Clip* clip = nullptr;
    return unique(shownClips(name), name, "visible", clip, failure) && tapClip(*clip, failure);
}

bool Player::expect(const Command& c, std::string& failure) {
    const std::string& kind = c.name;
    const std::string& a = c.args.at(0);
    auto mismatch = [&](const std::string& wanted, const std::string& found) {
        failure = "expected " + kind + " " + wanted + ", found " + found;
        return false;
    };
    if (kind == "screen") {
        std::string s = probe_.screen();
        return s == a || mismatch("\"" + a + "\"", "\"" + s + "\"");
    }
    if (kind == "view") {
        Clip* room = probe_.room();
        if (!room) return mismatch("\"" + a + "\"", "no running room");
        std::string v = room->currentLabel();
        return v == a || mismatch("\"" + a + "\"", "\"" + v + "\" (frame " + std::to_string(room->currentFrame()) + ")");
    }
    if (kind == "flag") {
        std::string why;
        std::optional<long> v = probe_.flag(a, why);
        if (!v) {
            failure = "flag " + a + ": " + why;
            return false;
        }
        return std::to_string(*v) == c.args.at(1) ||
               (c.args[1] == "true" && *v == 1) || (c.args[1] == "false" && *v == 0) ||
               mismatch(a + " = " + c.args[1], std::to_string(*v));
    }
    if (kind == "visible") {
        if (!shownClips(a).empty()) return true;
        return mismatch("'" + a + "'", allClips(a).empty() ? "no such clip" : "it is hidden");
    }
    if (kind == "hidden") {
        auto shown = shownClips(a);
        return shown.empty() || mismatch("'" + a + "'", "it shown:" + list(shown));
    }
    Clip* clip = nullptr;
    auto shown = shownClips(a);
    if (!unique(shown.empty() ? allClips(a) : shown, a, "", clip, failure)) return false;
    if (kind == "frame") {
        std::string f = std::to_string(clip->currentFrame());
        return f == c.args.at(1) || mismatch(a + " on frame " + c.args[1], "frame " + f);
    }
    // text
    return clip->text() == c.args.at(1) || mismatch(a + " \"" + c.args[1] + "\"", "\"" + clip->text() + "\"");
}

bool Player::execute(const Command& c, std::string& failure) {
    std::size_t errorsBefore = runtime_.diagnostics().errors().size();
    bool ok = true;
    switch (c.op) {
        case Op::Tap: ok = tap(c.name, failure); break;
        case Op::TapUntil: {
            ok = false;
            for (int taps = 0; taps <= 100 && !ok; ++taps) {
                Clip* clip = nullptr;
                if (!unique(shownClips(c.name), c.name, "visible", clip, failure)) return false;
                if (clip->currentFrame() == c.number) {
                    ok = true;
                    break;
                }
                if (taps == 100) {
                    failure = "'" + c.name + "' did not reach frame " + std::to_string(c.number) +
                              " in 100 taps (it is on frame " + std::to_string(clip->currentFrame()) + ")";
                    return false;
                }
                if (!tapClip(*clip, failure)) return false;
            }
            break;
        }
        case Op::Drag: {
            Clip* clip = nullptr;
            if (!unique(shownClips(c.name), c.name, "visible", clip, failure)) return false;
            Point from = pressPoint(*clip);
            Point to{static_cast<double>(c.number), static_cast<double>(c.number2)};
            runtime_.pointerMove(from);
            runtime_.pointerDown(from);
            for (int i = 1; i <= 10; ++i)
                runtime_.pointerMove({from.x + (to.x - from.x) * i / 10, from.y + (to.y - from.y) * i / 10});
            runtime_.pointerUp(to);
            break;
        }
        case Op::Key: runtime_.keyDown(engine::Key::Back); break;
        case Op::Sensor: probe_.sensor(); break;
        case Op::Wait: runtime_.advance(c.number); break;
        case Op::Frames: {
            std::uint64_t target = runtime_.ticks() + static_cast<std::uint64_t>(c.number);
            while (runtime_.ticks() < target) runtime_.advance(1);
            break;
        }
        case Op::Expect: ok = expect(c, failure); break;
        case Op::Dump: out_ << dump(); break;
    }
    const auto& errors = runtime_.diagnostics().errors();
    if (ok && errors.size() > errorsBefore) {
        failure = "the game reported an error: " + errors[errorsBefore];
        ok = false;
    }
    return ok;
}

bool Player::run(const Script& script) {
    for (const Command& c : script.commands) {
        std::string failure;
        if (!execute(c, failure)) {
            out_ << script.file << ":" << c.line << ": " << c.text << "\n  " << failure << "\n" << dump();
            return false;
        }
    }
    return true;
}

std::string Player::dump() const {
    std::ostringstream s;
    s << "--- display tree at " << runtime_.now() << " ms ---\n";
    std::function<void(const Clip&, int)> one = [&](const Clip& c, int depth) {
        s << std::string(static_cast<std::size_t>(depth) * 2, ' ') << (c.name().empty() ? "?" : c.name()) << " ["
          << c.symbol().name << "] frame " << c.currentFrame() << "/" << c.totalFrames();
        if (std::string label = c.currentLabel(); !label.empty()) s << " \"" << label << "\"";
        if (!c.visible) s << " hidden";
        if (c.alpha != 1) s << " alpha " << c.alpha;
        s << " at " << c.x << "," << c.y;
        if (!c.caption().empty()) s << " caption \"" << c.caption() << "\"";
        if (c.hasText()) s << " text \"" << c.text() << "\"";
        s << "\n";
        for (const auto& child : c.children()) one(*child, depth + 1);
    };
    for (const auto& child : runtime_.stage().children()) one(*child, 0);
    return s.str();
}

}  // namespace player
