/*
 * Turns a prop's declaration into frame scripts. The constructor hands every behaviour to its
 * install overload, which queues steps through onFrame; they run when the clip enters the frame,
 * in the order they were queued. Steps that need the room look it up as they run and drop out when
 * there is none. Plain buttons are wired through wireButtonOn, while a puzzle control's press goes
 * through pressPuzzle to checkPuzzle. The steps refer to behaviours inside the shared spec, so its
 * list must stay unchanged while clips use it.
 */
#include "room/prop_clip.h"

#include <algorithm>
#include <cctype>

#include "engine/runtime.h"
#include "nature/random_number.h"
#include "room/dial.h"
#include "room/room.h"
#include "shell/room_host.h"

namespace room {
namespace {

// The digit a keypad key types: the digits its name ends with ("key7" types "7").
std::string keyDigits(const std::string& name) {
    // Walks back from the end until a character is not a digit: "key12" gives "12", "k2b" gives an
    // empty string. The cast is needed because isdigit is undefined for negative char values.
    std::size_t i = name.size();
    while (i > 0 && std::isdigit(static_cast<unsigned char>(name[i - 1]))) --i;
    return name.substr(i);
}

// The handler key of a clip puzzle's controls.
constexpr const char* kPuzzleKey = "puzzle";

}  // namespace

PropClip::PropClip(const engine::ClipInit& init, std::shared_ptr<const PropSpec> spec)
    : Clip(init), spec_(std::move(spec)) {
    // Queued before the behaviours, so on frame 1 the clip has already stopped when their steps
    // run, and a step that moves it on has the last word.
    if (!spec_->playsOnItsOwn) onFrame(1, [this] { stop(); });
    // The type held by the variant picks the overload, so a new kind of behaviour needs an install
    // of its own.
    for (const Behaviour& b : spec_->behaviours) std::visit([this](const auto& kind) { install(kind); }, b);
}

Room* PropClip::room() {
    Room* r = roomOf(*this);
    if (!r) runtime().diagnostics().error(path() + ": no running room");
    return r;
}

void PropClip::onFrame(int frame, std::function<void()> step) {
    // Only the first step for a frame adds a script; the script reads the list when it runs, so
    // steps queued later are included. A step must not queue another for its own frame while the
    // list is being walked, since push_back may move the vector.
    auto& steps = steps_[frame];
    if (steps.empty())
        addFrameScript(frame, [this, frame] {
            // A step may send the clip elsewhere; the rest of this frame's steps still belong to it.
            for (const auto& s : steps_[frame]) s();
        });
    steps.push_back(std::move(step));
}

void PropClip::run(const std::vector<Action>& steps) {
    Room* r = room();
    if (!r) return;
    ActionContext context{*r, *this};
    perform(steps, context);
}

void PropClip::wireButtonOn(int frame, const std::string& button, std::optional<engine::Event> press,
                            std::function<void(engine::Clip&, engine::Event)> onPress) {
    // The event is settled on entering the frame because the default comes from the room's
    // generation. It is handed on to onPress so that a one-time button can take off the same
    // handler that was put on.
    onFrame(frame, [this, button, press, onPress = std::move(onPress)] {
        Room* r = room();
        engine::Clip* clip = require(button);
        if (!r || !clip) return;
        const engine::Event event = press.value_or(r->generation().press.forClipButtons());
        clip->handCursor = true;
        clip->on(event, button, [clip, event, onPress] { onPress(*clip, event); });
    });
}

void PropClip::install(const PickupClip& b) {
    onFrame(b.frame, [this, &b] {
        Room* r = room();
        if (!r) return;
        for (const std::string& path : b.things)
            if (engine::Clip* thing = require(path)) r->wireThing(*thing, b.hideTaken, b.press, b.pickup);
    });
}

void PropClip::install(const RestoreClip& b) {
    onFrame(b.frame, [this, &b] {
        Room* r = room();
        if (!r) return;
        const Generation& gen = r->generation();
        // The number comes from the child's own name, not from the path: with the prefix "sobj"
        // and the suffix "_mc", "sobj3_mc" gives 3, and the thing is hidden if the flag
        // takenPrefix + "3" is set. A name that does not fit the pattern leaves the thing as it
        // is.
        for (const std::string& path : b.things) {
            engine::Clip* thing = require(path);
            if (!thing) continue;
            auto n = gen.thing.parse(thing->name());
            if (n && r->isSet(std::string(gen.takenPrefix) + std::to_string(*n))) thing->visible = false;
        }
        // The rules run after the hiding, so they can overrule it; the blocker goes last, once the
        // rules have been applied.
        ActionContext context{*r, *this};
        perform(b.rules, context);
        if (b.hideBlocker) r->showBlocker(false);
    });
}

void PropClip::install(const ClueToggle& b) {
    wireButtonOn(b.frame, b.button, b.press, [this, &b](engine::Clip& button, engine::Event event) {
        Room* r = room();
        // The gate is asked at every press. A refused press leaves the button wired, even with
        // once, so it can be tried again when the flags have changed.
        if (!r || !b.gate.holds(r->flags())) return;
        if (b.once) {
            button.handCursor = false;
            button.off(event, b.button);
        }
        // The flag goes first so that the steps already read it as set.
        if (!b.sets.empty()) r->setFlag(b.sets);
        run(b.then);
    });
}

void PropClip::install(const FrameFlag& b) {
    onFrame(b.frame, [this, &b] {
        if (Room* r = room()) r->setFlag(b.sets);
    });
}

void PropClip::install(const UseTarget& b) {
    onFrame(b.frame, [this, &b] {
        Room* r = room();
        if (!r) return;
        for (const std::string& path : b.targets)
            if (engine::Clip* target = require(path)) r->wireTarget(*target, b.press);
    });
}

void PropClip::install(const TimedSequence& b) {
    onFrame(b.frame, [this, &b] {
        Room* r = room();
        if (!r) return;
        if (b.showBlocker) r->showBlocker(true);
        stop();
        if (b.onRoom) {
            // This timer is the room's and can fire after the clip is gone, so the clip is held
            // weakly. If it is on stage at another frame, it has been sent on and the steps are
            // dropped; if it is gone or off the stage, they still run, with the room standing in
            // for the clip.
            r->after(b.ms, [r, &b, self = weak_from_this()] {
                auto clip = self.lock();
                const bool here = clip && clip->onStage();
                if (here && clip->currentFrame() != b.frame) return;
                ActionContext context{*r, here ? *clip : *r, !here};
                perform(b.then, context);
            });
            return;
        }
        after(b.ms, [this, &b] {
            // Sent elsewhere in the meantime (a view's restore may pass through a step's frame on its
            // way): the step is over.
            if (currentFrame() == b.frame) run(b.then);
        });
    });
}

void PropClip::install(const ViewJump& b) {
    wireButtonOn(b.frame, b.button, b.press, [this, &b](engine::Clip&, engine::Event) {
        if (Room* r = room()) r->gotoView(b.label);
    });
}

bool PropClip::puzzleSolved(const ClipPuzzle& b) {
    if (b.kind == ClipPuzzle::Kind::Keypad) {
        engine::Clip* d = require(b.display);
        // An empty code never counts as solved, although a blank display would equal it.
        return d && !b.code.empty() && d->text() == b.code;
    }
    // Entries beyond the shorter of the two lists are not tested. Dials are numbered from 1, hence
    // k - 1: with the solution {3, 1}, k = 2 wants the second control on frame 1.
    const int count = static_cast<int>(std::min(b.controls.size(), b.solution.size()));
    return allDialsFit(count, [this, &b](int k) {
        const auto i = static_cast<std::size_t>(k - 1);
        engine::Clip* c = find(b.controls[i]);
        return c && c->currentFrame() == b.solution[i];
    });
}

void PropClip::checkPuzzle(const ClipPuzzle& b, engine::Event event) {
    PuzzleState& state = puzzles_[&b];
    Room* r = room();
    // The gate is tested before solved is set, so the right combination under a closed gate is not
    // used up: the next press that counts tests it again. Nothing here sets solved back, so the
    // outcome happens once per clip and puzzle.
    if (!r || state.solved || !puzzleSolved(b) || !b.gate.holds(r->flags())) return;
    state.solved = true;
    // Dials and tiles lose their handlers and stay in the solved position. A keypad keeps its own,
    // and later presses end at the solved test above.
    if (b.kind != ClipPuzzle::Kind::Keypad)
        for (const std::string& path : b.controls)
            if (engine::Clip* c = find(path)) {
                c->off(event, kPuzzleKey);
                c->handCursor = false;
            }
    if (b.delayOnRoom) {
        // The flag and the steps go to the room as one list, flag first, the same order as in
        // finish below.
        std::vector<Action> later;
        if (!b.sets.empty()) later.push_back(set(b.sets));
        later.insert(later.end(), b.then.begin(), b.then.end());
        ActionContext context{*r, *this};
        perform({afterOnRoom(b.delay, std::move(later))}, context);
        return;
    }
    auto finish = [this, &b] {
        Room* room = this->room();
        if (!room) return;
        if (!b.sets.empty()) room->setFlag(b.sets);
        run(b.then);
    };
    if (b.delay > 0)
        after(b.delay, finish);
    else
        finish();
}

bool PropClip::pressPuzzle(const ClipPuzzle& b, engine::Clip& control, std::size_t index) {
    PuzzleState& state = puzzles_[&b];
    const int i = static_cast<int>(index);
    switch (b.kind) {
        case ClipPuzzle::Kind::Dials:
            turnDial(control, control.totalFrames());
            break;
        case ClipPuzzle::Kind::Keypad: {
            engine::Clip* d = require(b.display);
            Room* r = room();
            if (!d || !r) return false;
            // The counter counts presses, the text counts characters: "key10" adds one to the
            // first and two to the second. With the code "2580", no counter and no length given,
            // the limit is 4, so a fifth digit is refused while the display is full.
            const std::size_t typed =
                b.counter.empty() ? d->text().size() : static_cast<std::size_t>(r->flag(b.counter));
            const std::size_t length = b.length != 0 ? b.length : b.code.size();
            if (typed >= length) return false;  // full: the key does nothing, not even the test
            d->appendText(keyDigits(control.name()));
            if (!b.counter.empty()) r->setFlag(b.counter, static_cast<int>(typed) + 1);
            break;
        }
        case ClipPuzzle::Kind::Tiles:
            if (state.first == i) {
                state.first = -1;
                break;
            }
            if (state.first < 0) {
                state.first = i;
                break;
            }
            // The second tile swaps frames with the first: if the first is on frame 3 and this one
            // on 5, this one goes to 3 and the other to 5. This tile's frame is saved beforehand
            // because gotoAndStop changes it.
            if (engine::Clip* other = find(b.controls[static_cast<std::size_t>(state.first)])) {
                const int mine = control.currentFrame();
                control.gotoAndStop(other->currentFrame());
                other->gotoAndStop(mine);
            }
            state.first = -1;
            break;
    }
    return true;
}

void PropClip::install(const ClipPuzzle& b) {
    onFrame(b.frame, [this, &b] {
        Room* r = room();
        // Asked on entering the frame only; if it fails, this entry wires nothing. The puzzle's
        // gate is a separate test, made when a press completes the solution.
        if (!r || !b.wiredWhen.holds(r->flags())) return;
        const engine::Event event = b.press.value_or(r->generation().press.forPuzzles());
        for (std::size_t i = 0; i < b.controls.size(); ++i) {
            engine::Clip* control = require(b.controls[i]);
            if (!control) continue;
            control->handCursor = true;
            control->on(event, kPuzzleKey, [this, &b, i, event](engine::InputEvent& e) {
                if (pressPuzzle(b, *e.currentTarget, i)) checkPuzzle(b, event);
            });
        }
        // Text and counter have to be emptied together: with the counter left at its limit, the
        // keys would stay dead over a blank display.
        if (engine::Clip* clear = b.clearKey.empty() ? nullptr : require(b.clearKey)) {
            clear->handCursor = true;
            clear->on(event, kPuzzleKey, [this, &b] {
                if (engine::Clip* d = require(b.display)) d->setText("");
                if (Room* room = this->room(); room && !b.counter.empty()) room->setFlag(b.counter, 0);
            });
        }
    });
}

void PropClip::install(const ShuffleDisplay& b) {
    onFrame(b.frame, [this, &b] {
        Room* r = room();
        shell::RoomHost* root = r ? r->root() : nullptr;
        if (!root) return;
        // A new order is drawn on each entry to the frame. Child k, counted from 1, shows the
        // frame at index k - 1, and the loop also ends with a shorter list.
        std::vector<int> order = nature::randomNumber(root->random()).generateRandom(1, b.count);
        for (int k = 1; k <= b.count && k <= static_cast<int>(order.size()); ++k)
            if (engine::Clip* c = require(b.prefix + std::to_string(k))) {
                c->handCursor = false;
                c->gotoAndStop(order[static_cast<std::size_t>(k - 1)]);
            }
    });
}

void PropClip::install(const CounterDisplay& b) {
    onFrame(b.frame, [this, &b] {
        Room* r = room();
        engine::Clip* text = require(b.text);
        // Read once per entry to the frame; a later change of the counter does not reach the text
        // from here.
        if (r && text) text->setText(std::to_string(r->flag(b.counter)));
    });
}

void PropClip::install(const LevelEndClip& b) {
    onFrame(b.frame, [this] {
        if (Room* r = room()) r->endLevel();
    });
    std::vector<LevelEndClip::LeadIn> leadIns;
    if (b.leadInFrame != 0) leadIns.push_back({b.leadInFrame, b.leadInMs});
    leadIns.insert(leadIns.end(), b.leadIns.begin(), b.leadIns.end());
    // A clip that has left the stage meanwhile sits out the steps it had left, so the level ends when it
    // would have.
    engine::Millis rest = 0;
    // Runs backwards so that rest holds the waits that follow the current lead-in. With lead-ins
    // {2, 1000} and {5, 500} and end frame 9, frame 5 leads to 9 with rest 0, and frame 2 leads to
    // 5 with rest 500: a clip lost during the first wait still ends the level after 1000 + 500 ms.
    for (std::size_t i = leadIns.size(); i-- > 0;) {
        const int next = i + 1 < leadIns.size() ? leadIns[i + 1].frame : b.frame;
        onFrame(leadIns[i].frame, [this, next, ms = leadIns[i].ms, rest] {
            Room* r = room();
            if (!r) return;
            stop();
            r->after(ms, [r, self = weak_from_this(), next, rest] {
                auto clip = self.lock();
                if (clip && clip->onStage())
                    clip->gotoAndStop(next);
                else if (rest > 0)
                    r->after(rest, [r] { r->endLevel(); });
                else
                    r->endLevel();
            });
        });
        rest += leadIns[i].ms;
    }
}

void PropClip::install(const ShellLink& b) {
    wireButtonOn(b.frame, b.button, b.press, [this, &b](engine::Clip&, engine::Event) {
        Room* r = room();
        if (shell::RoomHost* root = r ? r->root() : nullptr; root && b.call) b.call(*root);
    });
}

void PropClip::install(const OnFrame& b) {
    onFrame(b.frame, [this, &b] { run(b.then); });
}

void PropClip::install(const LeaveOutcome& b) {
    // Each frame of the range notes the room, so a clip that jumps into the middle of it has the
    // note too. removedFromStage relies on this note instead of searching for the room.
    for (int f = b.frame; f <= b.last; ++f)
        onFrame(f, [this] {
            if (Room* r = room()) outcomeRoom_ = r->weak_from_this();
        });
}

void PropClip::removedFromStage() {
    // The note is taken and cleared at once, so a second removal without passing the range again
    // sets nothing. A clip that has played past the last frame still has the note, but the frame
    // test below then fails.
    auto room = outcomeRoom_.lock();
    outcomeRoom_.reset();
    auto* r = dynamic_cast<Room*>(room.get());
    if (!r) return;
    for (const Behaviour& b : spec_->behaviours)
        if (const auto* outcome = std::get_if<LeaveOutcome>(&b);
            outcome && currentFrame() >= outcome->frame && currentFrame() <= outcome->last)
            r->setFlag(outcome->sets);
}

void registerProp(engine::SymbolRegistry& symbols, const std::string& symbol, PropSpec spec) {
    // One spec is shared by the factory and every clip it makes. This keeps the behaviours at
    // fixed addresses, which the steps' references and the keys of the puzzle map depend on.
    auto shared = std::make_shared<const PropSpec>(std::move(spec));
    symbols.add(symbol, [shared](const engine::ClipInit& init) -> std::shared_ptr<engine::Clip> {
        return std::make_shared<PropClip>(init, shared);
    });
}

void registerProps(engine::SymbolRegistry& symbols, std::span<const NamedProp> props) {
    for (const NamedProp& p : props) registerProp(symbols, p.symbol, p.spec);
}

}  // namespace room
