#include "room/prop_clip.h"

#include <algorithm>
#include <cctype>

#include "engine/runtime.h"
#include "nature/random_number.h"
#include "room/dial.h"
#include "room/overloaded.h"
#include "room/room.h"
#include "shell/shell.h"

namespace room {
namespace {

// The digit a keypad key types: the digits its name ends with ("key7" types "7").
std::string keyDigits(const std::string& name) {
    std::size_t i = name.size();
    while (i > 0 && std::isdigit(static_cast<unsigned char>(name[i - 1]))) --i;
    return name.substr(i);
}

}  // namespace

PropClip::PropClip(const engine::ClipInit& init, std::shared_ptr<const PropSpec> spec)
    : Clip(init), spec_(std::move(spec)) {
    if (!spec_->playsOnItsOwn) onFrame(1, [this] { stop(); });
    for (const Behaviour& b : spec_->behaviours) install(b);
}

Room* PropClip::room() {
    Room* r = roomOf(*this);
    if (!r) runtime().diagnostics().error(path() + ": no running room");
    return r;
}

void PropClip::wireButtonOn(int frame, const std::string& button, std::optional<engine::Event> press,
                            std::function<void()> onPress) {
    onFrame(frame, [this, button, press, onPress = std::move(onPress)] {
        Room* r = room();
        engine::Clip* clip = require(button);
        if (!r || !clip) return;
        clip->handCursor = true;
        clip->on(press.value_or(r->generation().press.forClipButtons()), button, onPress);
    });
}

void PropClip::onFrame(int frame, std::function<void()> step) {
    auto& steps = steps_[frame];
    if (steps.empty())
        addFrameScript(frame, [this, frame] {
            // A step may send the clip elsewhere; the rest of this frame's steps still belong to it.
            for (const auto& s : steps_[frame]) s();
        });
    steps.push_back(std::move(step));
}

void PropClip::install(const Behaviour& behaviour) {
    std::visit(
        Overloaded{
            [this](const PickupClip& b) {
                onFrame(b.frame, [this, &b] {
                    Room* r = room();
                    if (!r) return;
                    for (const std::string& path : b.things)
                        if (engine::Clip* thing = require(path)) r->wireThing(*thing, b.hideTaken, b.press);
                });
            },
            [this](const RestoreClip& b) {
                onFrame(b.frame, [this, &b] {
                    Room* r = room();
                    if (!r) return;
                    const Generation& gen = r->generation();
                    for (const std::string& path : b.things) {
                        engine::Clip* thing = require(path);
                        if (!thing) continue;
                        auto n = gen.thing.parse(thing->name());
                        if (n && r->isSet(std::string(gen.takenPrefix) + std::to_string(*n)))
                            thing->visible = false;
                    }
                    ActionContext context{*r, *this};
                    perform(b.rules, context);
                    if (b.hideBlocker) r->showBlocker(false);
                });
            },
            [this](const ClueToggle& b) {
                wireButtonOn(b.frame, b.button, b.press, [this, &b] {
                    Room* room = this->room();
                    if (!room || !b.gate.holds(room->flags())) return;
                    if (!b.sets.empty()) room->setFlag(b.sets);
                    ActionContext context{*room, *this};
                    perform(b.then, context);
                });
            },
            [this](const FrameFlag& b) {
                onFrame(b.frame, [this, &b] {
                    if (Room* r = room()) r->setFlag(b.sets);
                });
            },
            [this](const UseTarget& b) {
                onFrame(b.frame, [this, &b] {
                    Room* r = room();
                    if (!r) return;
                    for (const std::string& path : b.targets)
                        if (engine::Clip* target = require(path)) r->wireTarget(*target, b.press);
                });
            },
            [this](const TimedSequence& b) {
                onFrame(b.frame, [this, &b] {
                    Room* r = room();
                    if (!r) return;
                    if (b.showBlocker) r->showBlocker(true);
                    stop();
                    if (b.onRoom) {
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
                        // Sent elsewhere in the meantime (a view's restore may pass through a step's
                        // frame on its way): the step is over.
                        if (currentFrame() != b.frame) return;
                        Room* room = this->room();
                        if (!room) return;
                        ActionContext context{*room, *this};
                        perform(b.then, context);
                    });
                });
            },
            [this](const ViewJump& b) {
                wireButtonOn(b.frame, b.button, b.press, [this, &b] {
                    if (Room* room = this->room()) room->gotoView(b.label);
                });
            },
            [this](const ClipPuzzle& b) {
                struct State {
                    int first = -1;
                    bool solved = false;
                };
                auto state = std::make_shared<State>();
                onFrame(b.frame, [this, &b, state] {
                    Room* r = room();
                    if (!r || !b.wiredWhen.holds(r->flags())) return;
                    const engine::Event event = b.press.value_or(r->generation().press.forPuzzles());
                    auto solvedNow = [this, &b] {
                        if (b.kind == ClipPuzzle::Kind::Keypad) {
                            engine::Clip* d = require(b.display);
                            return d && d->text() == b.code;
                        }
                        const int count = static_cast<int>(std::min(b.controls.size(), b.solution.size()));
                        return allDialsFit(count, [this, &b](int k) {
                            const auto i = static_cast<std::size_t>(k - 1);
                            engine::Clip* c = find(b.controls[i]);
                            return c && c->currentFrame() == b.solution[i];
                        });
                    };
                    auto check = [this, &b, state, event, solvedNow] {
                        Room* room = this->room();
                        if (!room || state->solved || !solvedNow() || !b.gate.holds(room->flags())) return;
                        state->solved = true;
                        for (const std::string& path : b.controls)
                            if (engine::Clip* c = find(path)) c->off(event, "puzzle");
                        auto finish = [this, &b] {
                            Room* room = this->room();
                            if (!room) return;
                            if (!b.sets.empty()) room->setFlag(b.sets);
                            ActionContext context{*room, *this};
                            perform(b.then, context);
                        };
                        if (b.delay > 0)
                            after(b.delay, finish);
                        else
                            finish();
                    };
                    for (std::size_t i = 0; i < b.controls.size(); ++i) {
                        engine::Clip* control = require(b.controls[i]);
                        if (!control) continue;
                        control->handCursor = true;
                        control->on(event, "puzzle", [this, &b, state, check, i](engine::InputEvent& e) {
                            engine::Clip& c = *e.currentTarget;
                            switch (b.kind) {
                                case ClipPuzzle::Kind::Dials:
                                    turnDial(c, c.totalFrames());
                                    break;
                                case ClipPuzzle::Kind::Keypad:
                                    if (engine::Clip* d = require(b.display);
                                        d && d->text().size() < b.code.size())
                                        d->appendText(keyDigits(c.name()));
                                    break;
                                case ClipPuzzle::Kind::Tiles:
                                    if (state->first == static_cast<int>(i)) {
                                        state->first = -1;
                                        break;
                                    }
                                    if (state->first < 0) {
                                        state->first = static_cast<int>(i);
                                        break;
                                    }
                                    if (engine::Clip* other =
                                            find(b.controls[static_cast<std::size_t>(state->first)])) {
                                        int mine = c.currentFrame();
                                        c.gotoAndStop(other->currentFrame());
                                        other->gotoAndStop(mine);
                                    }
                                    state->first = -1;
                                    break;
                            }
                            check();
                        });
                    }
                    if (engine::Clip* clear = b.clearKey.empty() ? nullptr : require(b.clearKey)) {
                        clear->handCursor = true;
                        clear->on(event, "puzzle", [this, &b] {
                            if (engine::Clip* d = require(b.display)) d->setText("");
                        });
                    }
                });
            },
            [this](const ShuffleDisplay& b) {
                onFrame(b.frame, [this, &b] {
                    shell::Mainclass* root = shell::rootOf(runtime());
                    if (!root) {
                        runtime().diagnostics().error(path() + ": no root to shuffle with");
                        return;
                    }
                    std::vector<int> order =
                        nature::randomNumber(root->services().random).generateRandom(1, b.count);
                    for (int k = 1; k <= b.count && k <= static_cast<int>(order.size()); ++k)
                        if (engine::Clip* c = require(b.prefix + std::to_string(k))) {
                            c->handCursor = false;
                            c->gotoAndStop(order[static_cast<std::size_t>(k - 1)]);
                        }
                });
            },
            [this](const CounterDisplay& b) {
                onFrame(b.frame, [this, &b] {
                    Room* r = room();
                    engine::Clip* text = require(b.text);
                    if (r && text) text->setText(std::to_string(r->flag(b.counter)));
                });
            },
            [this](const LevelEndClip& b) {
                onFrame(b.frame, [this] {
                    if (Room* r = room()) r->endLevel();
                });
                std::vector<LevelEndClip::LeadIn> leadIns;
                if (b.leadInFrame != 0) leadIns.push_back({b.leadInFrame, b.leadInMs});
                leadIns.insert(leadIns.end(), b.leadIns.begin(), b.leadIns.end());
                for (std::size_t i = 0; i < leadIns.size(); ++i) {
                    const int next = i + 1 < leadIns.size() ? leadIns[i + 1].frame : b.frame;
                    onFrame(leadIns[i].frame, [this, next, ms = leadIns[i].ms] {
                        Room* r = room();
                        if (!r) return;
                        stop();
                        r->after(ms, [r, self = weak_from_this(), next] {
                            auto clip = self.lock();
                            if (clip && clip->onStage())
                                clip->gotoAndStop(next);
                            else
                                r->endLevel();
                        });
                    });
                }
            },
            [this](const ShellLink& b) {
                wireButtonOn(b.frame, b.button, b.press, [this, &b] {
                    if (shell::Mainclass* root = shell::rootOf(runtime()); root && b.call) b.call(*root);
                });
            },
            [this](const OnFrame& b) {
                onFrame(b.frame, [this, &b] {
                    Room* r = room();
                    if (!r) return;
                    ActionContext context{*r, *this};
                    perform(b.then, context);
                });
            },
        },
        behaviour);
}

void registerProp(engine::SymbolRegistry& symbols, const std::string& symbol, PropSpec spec) {
    auto shared = std::make_shared<const PropSpec>(std::move(spec));
    symbols.add(symbol, [shared](const engine::ClipInit& init) -> std::shared_ptr<engine::Clip> {
        return std::make_shared<PropClip>(init, shared);
    });
}

void registerProps(engine::SymbolRegistry& symbols, std::span<const NamedProp> props) {
    for (const NamedProp& p : props) registerProp(symbols, p.symbol, p.spec);
}

}  // namespace room
