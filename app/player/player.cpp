/*
 * Plays a script against the game through pointer events, key presses and virtual time. Each
 * command passes through execute, which handles restarts, refuses most commands after a quit and
 * turns newly reported errors into failures, and then through run, which does the work. Names are
 * resolved to clips when a command runs, and taps by name are hit tested first. In disturbed play,
 * execute also records commands in sinceWall_, so that a back press in the middle of a wait can be
 * followed by doing them again. The first failure stops the script and prints the display tree.
 */
#include "app/player/player.h"

#include <functional>
#include <sstream>

namespace player {

using engine::Clip;
using engine::Point;

namespace {

// A name fits the whole path or its end from a dot on: 'door' fits 'room.door' but not
// 'room.trapdoor'.
bool matches(const Clip& c, const std::string& name) {
    std::string path = c.path();
    return path == name ||
           (path.size() > name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0 &&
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

// A clip is within itself. A null c, as from a hit test that finds nothing, is within no clip.
bool isWithin(const Clip* c, const Clip& ancestor) {
    for (; c; c = c->parent())
        if (c == &ancestor) return true;
    return false;
}

// Whether a press on `hit` runs any handler on its way up to the stage.
bool reachesHandler(const Clip* hit) {
    using engine::Event;
    for (const Clip* c = hit; c; c = c->parent())
        if (c->hasHandlers(Event::Down) || c->hasHandlers(Event::Up) || c->hasHandlers(Event::Click))
            return true;
    return false;
}

}  // namespace

Player::Player(engine::Runtime& runtime, Probe& probe, std::ostream& out)
    : runtime_(&runtime), probe_(probe), out_(out) {}

std::vector<Clip*> Player::allClips(const std::string& name) const {
    std::vector<Clip*> found;
    walk(runtime_->stage(), [&](const Clip& c) {
        // The stage itself is left out, so no name can pick the root.
        if (&c != &runtime_->stage() && matches(c, name)) found.push_back(const_cast<Clip*>(&c));
    });
    return found;
}

std::vector<Clip*> Player::shownClips(const std::string& name) const {
    std::vector<Clip*> found;
    for (Clip* c : allClips(name))
        if (c->shownOnStage()) found.push_back(c);
    return found;
}

// Sets out only on success, and otherwise explains in failure whether the name fits no clip or
// several. The word in what goes into that message and may be empty.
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

// A clip with a size of its own is pressed at the centre of its own rectangle, mapped to the
// stage. One without width or height uses the centre of its bounds on the stage instead.
Point Player::pressPoint(const Clip& clip) const {
    if (clip.width() > 0 && clip.height() > 0) return clip.localToGlobal(clip.ownRect().centre());
    return clip.stageBounds().centre();
}

namespace {

// The right and bottom edges are outside: on a stage 800 wide, x = 799.5 counts and x = 800 does
// not.
bool onStageArea(Point p, const engine::StageSettings& stage) {
    return p.x >= 0 && p.y >= 0 && p.x < stage.width && p.y < stage.height;
}

}  // namespace

// Only the press point counts: a clip covered there is unreachable even if its edges are free. A
// hit on a descendant counts as a hit on the clip.
bool Player::reachable(const Clip& clip) const {
    Point p = pressPoint(clip);
    return onStageArea(p, runtime_->stageSettings()) && isWithin(runtime_->hitTest(p), clip);
}

std::vector<Clip*> Player::pressable(Clip& top) const {
    using engine::Event;
    std::vector<Clip*> found;
    std::function<void(Clip&)> walk = [&](Clip& c) {
        // A hidden clip ends the search of its whole subtree, while one that fails the test below
        // is only left out itself and its children are still visited.
        if (!c.visible) return;
        const bool reacts =
            c.hasHandlers(Event::Down) || c.hasHandlers(Event::Click) || c.hasHandlers(Event::Up);
        if (&c != &runtime_->stage() && c.mouseEnabled && reacts && reachable(c)) found.push_back(&c);
        for (const auto& child : c.children()) walk(*child);
    };
    walk(top);
    return found;
}

// Makes the same two checks as reachable, but one at a time so that the failure can say which one
// stopped the press and what lies in the way.
bool Player::tapClip(Clip& clip, std::string& failure) {
    Point p = pressPoint(clip);
    std::ostringstream where;
    where << "(" << p.x << ", " << p.y << ")";
    if (!onStageArea(p, runtime_->stageSettings())) {
        failure = "'" + clip.path() + "' has its centre " + where.str() +
                  " outside the stage, where no player can press";
        return false;
    }
    Clip* hit = runtime_->hitTest(p);
    // A null hit leaves here too, so the code below can use hit without checking it.
    if (!isWithin(hit, clip)) {
        failure = "a press at the centre " + where.str() + " of '" + clip.path() + "' would hit " +
                  (hit ? "'" + hit->path() + "'" : std::string("nothing")) + " instead";
        return false;
    }
    // Not a failure: a script may press what does nothing on purpose. But a control its room wires after
    // a delay takes no press before then, and a script that taps it at once would pass without a word.
    if (!reachesHandler(hit))
        out_ << where_ << "warning: the tap on '" << clip.path() << "' reached '" << hit->path()
             << "', which nothing handles now (a control wired after a delay needs a wait first)\n";
    pressAt(p);
    return true;
}

// The move comes first so that the pointer is already at p when it goes down. The clock is not
// advanced here, so a script that needs time to pass after a tap must wait.
void Player::pressAt(Point p) {
    runtime_->pointerMove(p);
    runtime_->pointerDown(p);
    runtime_->pointerUp(p);
}

void Player::wait(long ms) { runtime_->advance(ms); }

// Looks among shown clips only, so a hidden clip of the same name does not make the tap ambiguous.
bool Player::tap(const std::string& name, std::string& failure) {
    Clip* clip = nullptr;
    return unique(shownClips(name), name, "visible", clip, failure) && tapClip(*clip, failure);
}

// Chooses what execute records for redo. Apart from Wait and Frames, redo looks up the clip by the
// command's name, so an operation without one, such as Press, would need its own branch there
// before it could be added here.
bool Player::isRedone(Op op) {
    return op == Op::Tap || op == Op::TapUntil || op == Op::Drag || op == Op::Wait || op == Op::Frames;
}

bool Player::expect(const Command& c, std::string& failure) {
    // Disturbed play takes longer than the script: what the game computes from the time played differs.
    if (disturbing_ && probe_.dependsOnPlayTime(c)) return true;
    const std::string& kind = c.name;
    const std::string& a = c.args.at(0);
    // Fills in failure and returns false, so each check can be written as a comparison, or else a
    // mismatch.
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
        return v == a || mismatch("\"" + a + "\"",
                                  "\"" + v + "\" (frame " + std::to_string(room->currentFrame()) + ")");
    }
    if (kind == "flag") {
        std::string why;
        std::optional<long> v = probe_.flag(a, why);
        if (!v) {
            failure = "flag " + a + ": " + why;
            return false;
        }
        // The comparison is by text, with two extra words: 1 fits '1' or 'true' and 0 fits '0' or
        // 'false', but 2 fits only '2'. The at(1) runs first, so a missing second argument throws
        // before the unchecked [1] is reached.
        return std::to_string(*v) == c.args.at(1) || (c.args[1] == "true" && *v == 1) ||
               (c.args[1] == "false" && *v == 0) || mismatch(a + " = " + c.args[1], std::to_string(*v));
    }
    if (kind == "visible") {
        if (!shownClips(a).empty()) return true;
        return mismatch("'" + a + "'", allClips(a).empty() ? "no such clip" : "it is hidden");
    }
    if (kind == "hidden") {
        auto shown = shownClips(a);
        // A name that fits no clip counts as hidden, and one shown clip is enough to fail.
        return shown.empty() || mismatch("'" + a + "'", "it shown:" + list(shown));
    }
    Clip* clip = nullptr;
    auto shown = shownClips(a);
    // Shown clips take precedence: one shown and two hidden give the shown one, while two hidden
    // alone are ambiguous. A single hidden clip can still be checked.
    if (!unique(shown.empty() ? allClips(a) : shown, a, "", clip, failure)) return false;
    if (kind == "frame") {
        std::string f = std::to_string(clip->currentFrame());
        return f == c.args.at(1) || mismatch(a + " on frame " + c.args[1], "frame " + f);
    }
    // text
    return clip->text() == c.args.at(1) || mismatch(a + " \"" + c.args[1] + "\"", "\"" + clip->text() + "\"");
}

bool Player::execute(const Command& c, std::string& failure) {
    // Handled before the rest because it replaces the runtime that the later steps read. The
    // record is dropped with it, as its commands belong to the game that ended.
    if (c.op == Op::Restart) {
        engine::Runtime* fresh = probe_.restart();
        if (!fresh) {
            failure = "this game cannot be started again";
            return false;
        }
        runtime_ = fresh;
        sinceWall_.clear();
        // No earlier count is needed: any error in the new runtime came from its start.
        if (const auto& errors = runtime_->diagnostics().errors(); !errors.empty()) {
            failure = "the game reported an error: " + errors.front();
            return false;
        }
        return true;
    }
    if (probe_.quitRequested() && c.op != Op::Expect && c.op != Op::Dump) {
        failure = "the game has quit (the exit dialog's yes); only restart, expect and dump may follow";
        return false;
    }
    // Outside a room or on a wall, the record starts afresh. The state of chance is saved before
    // the command runs, so that disturb can put it back and the recorded commands meet the same
    // shuffles.
    if (disturbing_ && (!probe_.room() || probe_.onWall())) {
        sinceWall_.clear();
        probe_.saveChance();
    }
    // Only errors added by this command fail it: with 2 before and 3 after, errors[2] is reported.
    // A command that failed by itself keeps its own message.
    std::size_t errorsBefore = runtime_->diagnostics().errors().size();
    bool ok = run(c, failure);
    // Recorded only after it has run, so a disturbed wait repeats the commands before it and not
    // itself.
    if (ok && disturbing_ && isRedone(c.op)) sinceWall_.push_back(c);
    const auto& errors = runtime_->diagnostics().errors();
    if (ok && errors.size() > errorsBefore) {
        failure = "the game reported an error: " + errors[errorsBefore];
        ok = false;
    }
    return ok;
}

bool Player::run(const Command& c, std::string& failure) {
    switch (c.op) {
        case Op::Tap:
            return tap(c.name, failure);
        case Op::TapUntil: {
            // The frame is checked before each tap, so a clip already on it gets none, and the
            // 100th tap is still checked before giving up. The clip is looked up again each round
            // because a tap may change what is shown.
            for (int taps = 0;; ++taps) {
                Clip* clip = nullptr;
                if (!unique(shownClips(c.name), c.name, "visible", clip, failure)) return false;
                if (clip->currentFrame() == c.number) return true;
                if (taps == 100) {
                    failure = "'" + c.name + "' did not reach frame " + std::to_string(c.number) +
                              " in 100 taps (it is on frame " + std::to_string(clip->currentFrame()) + ")";
                    return false;
                }
                if (!tapClip(*clip, failure)) return false;
            }
        }
        case Op::Drag: {
            Clip* clip = nullptr;
            if (!unique(shownClips(c.name), c.name, "visible", clip, failure)) return false;
            Point from = pressPoint(*clip);
            // The end point is in stage coordinates; only the start comes from the clip.
            Point to{static_cast<double>(c.number), static_cast<double>(c.number2)};
            swipe(from, to);
            return true;
        }
        case Op::Press:
            pressAt({c.at[0], c.at[1]});
            return true;
        case Op::Swipe:
            swipe({c.at[0], c.at[1]}, {c.at[2], c.at[3]});
            return true;
        case Op::Key:
            runtime_->keyDown(engine::Key::Back);
            return true;
        case Op::Sensor:
            probe_.sensor();
            return true;
        case Op::Wait: {
            // A wait shorter than a display frame only lets a step due now run: no player presses
            // anything in it.
            if (!disturbing_ || c.number < runtime_->tickInterval()) {
                wait(c.number);
                return true;
            }
            // An odd length loses nothing: 1001 gives 500 and then 501. After a back press the
            // full 1001 follows instead, because the views were made again and the first half no
            // longer counts towards them.
            wait(c.number / 2);
            bool pressedBack = false;
            if (!disturb(pressedBack, failure)) return false;
            wait(pressedBack ? c.number : c.number - c.number / 2);
            return true;
        }
        case Op::Frames: {
            // Stepping by one millisecond stops as soon as the target tick is reached, whatever
            // the tick interval.
            std::uint64_t target = runtime_->ticks() + static_cast<std::uint64_t>(c.number);
            while (runtime_->ticks() < target) wait(1);
            return true;
        }
        case Op::Restart:
            return false;  // handled by execute
        case Op::Expect:
            return expect(c, failure);
        case Op::Dump:
            out_ << dump();
            return true;
    }
    return false;
}

// Ten even moves lead to the end, so a drag handler sees a path and not one jump: from x = 0 to 50
// it gets 5, 10 and so on up to 50. The clock stands still throughout.
void Player::swipe(Point from, Point to) {
    runtime_->pointerMove(from);
    runtime_->pointerDown(from);
    for (int i = 1; i <= 10; ++i)
        runtime_->pointerMove({from.x + (to.x - from.x) * i / 10, from.y + (to.y - from.y) * i / 10});
    runtime_->pointerUp(to);
}

bool Player::disturb(bool& pressedBack, std::string& failure) {
    Clip* back = probe_.backButton();
    // With no back button to press there is nothing to disturb. That is no failure, and
    // pressedBack stays false so the wait just runs its second half.
    if (!back || !back->shownOnStage() || !reachable(*back)) return true;
    pressAt(pressPoint(*back));
    pressedBack = true;
    wait(1);  // no player taps again faster than that
    // The views made again deal their shuffles as they did the first time, so the same taps solve
    // them: a stand-in for a player who solves whatever is dealt.
    probe_.restoreChance();
    const std::vector<Command> again = sinceWall_;
    // Redo goes round execute, so these commands are not recorded a second time. Errors they cause
    // are still caught by the execute call of the wait that led here.
    for (const Command& c : again) {
        if (!redo(c, failure)) {
            failure = "making line " + std::to_string(c.line) + " (" + c.text +
                      ") again after a back press: " + failure;
            return false;
        }
    }
    return true;
}

bool Player::redo(const Command& c, std::string& failure) {
    // Going through run would press back again inside this redo and start the whole list over.
    if (c.op == Op::Wait) {  // undisturbed this time
        wait(c.number);
        return true;
    }
    if (c.op == Op::Frames) return run(c, failure);
    // A clip moving out of the way (a panel sliding off) is waited for, as a player would; one that
    // stays covered (by a blocker) cannot be pressed now.
    constexpr engine::Millis kPatience = 2000;
    // Returning true without a tap skips the command: the clip may be gone, or its name may now
    // fit several. Only a single covered clip is waited for, one tick at a time; with a 40 ms tick
    // that is 50 waits.
    for (engine::Millis waited = 0;; waited += runtime_->tickInterval()) {
        std::vector<Clip*> shown = shownClips(c.name);
        if (shown.size() != 1) return true;
        if (reachable(*shown.front())) return run(c, failure);
        if (waited >= kPatience) return true;
        wait(runtime_->tickInterval());
    }
}

bool Player::run(const Script& script) {
    for (const Command& c : script.commands) {
        // Warnings from tapClip begin with this place in the script, so it is set before the
        // command runs and cleared on both ways out.
        where_ = script.file + ":" + std::to_string(c.line) + ": ";
        std::string failure;
        const bool ok = execute(c, failure);
        // Called after a failed command too, before the dump. It is given the current runtime,
        // which a restart may just have replaced.
        if (afterCommand_) afterCommand_(c, *runtime_);
        if (!ok) {
            out_ << where_ << c.text << "\n  " << failure << "\n" << dump();
            where_.clear();
            return false;
        }
    }
    where_.clear();
    return true;
}

std::string Player::dump() const {
    std::ostringstream s;
    s << "--- display tree at " << runtime_->now() << " ms ---\n";
    // Parents come before their children, indented two spaces a level, and hidden clips are listed
    // too. The stage itself is left out, so its children start at depth 0.
    std::function<void(const Clip&, int)> one = [&](const Clip& c, int depth) {
        s << std::string(static_cast<std::size_t>(depth) * 2, ' ') << (c.name().empty() ? "?" : c.name())
          << " [" << c.symbol().name << "] frame " << c.currentFrame() << "/" << c.totalFrames();
        if (std::string label = c.currentLabel(); !label.empty()) s << " \"" << label << "\"";
        if (!c.visible) s << " hidden";
        if (c.alpha != 1) s << " alpha " << c.alpha;
        s << " at " << c.x << "," << c.y;
        if (!c.caption().empty()) s << " caption \"" << c.caption() << "\"";
        if (c.hasText()) s << " text \"" << c.text() << "\"";
        s << "\n";
        for (const auto& child : c.children()) one(*child, depth + 1);
    };
    for (const auto& child : runtime_->stage().children()) one(*child, 0);
    return s.str();
}

}  // namespace player
