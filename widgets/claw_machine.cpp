#include "widgets/claw_machine.h"

#include <cstddef>
#include <string>

#include "engine/names.h"

namespace widgets {

namespace {
struct Toy {
    int turn;                 // how many toys must be down before this one
    std::string_view clip;    // the toy itself
    std::string_view zone;    // where the claw grabs it
    int grabFrame;            // the claw plays its grab from here ...
    int holdFrame;            // ... and holds here until the drop
    int dropFrame;            // the drop plays from here ...
    int dropEnd;              // ... to here, where the claw goes back to rest on frame 1
    std::string_view marker;  // shown once the toy is down
    std::string_view flag;    // set on the room by the drop
};
// In the order the grab and drop tests run.
constexpr std::array<Toy, 4> kToys = {{
    {0, "rabit", "hit2", 18, 21, 23, 24, "m1", "ll6"},
    {3, "cat", "hit3", 25, 29, 32, 34, "m2", "ll7"},
    {2, "dog", "hit4", 10, 13, 15, 17, "m3", "ll8"},
    {1, "duck", "hit9", 2, 5, 7, 9, "m4", "ll9"},
}};
constexpr std::array<int, 4> kCode = {6, 5, 9, 7};  // the digits shown on `s1`..`s4`
constexpr double kStep = 23;
constexpr engine::Point kHome = {378, -249};
constexpr std::string_view kClaw = "cacher";
constexpr std::string_view kChute = "hit8";
constexpr std::string_view kToZoom = "zoom8";
}  // namespace

ClawMachine::ClawMachine(const engine::ClipInit& init, const WidgetContext& context) : Widget(init, context) {
    if (engine::Clip* claw = require(kClaw)) {
        // The claw rests on frame 1 between turns and on each holding frame until its drop.
        for (const Toy& toy : kToys) {
            claw->addFrameScript(toy.holdFrame, [claw] { claw->stop(); });
            claw->addFrameScript(toy.dropEnd, [claw] { claw->gotoAndStop(1); });
        }
    }
    auto toZoom = [this](std::string_view button) {
        if (engine::Clip* b = require(button))
            wireButton(*b, engine::Event::Click, "zoomfun", [this] { room().jump(kToZoom); });
    };
    addFrameScript(1, [this] {
        stop();
        // `byt` stands only on frame 1, which this leaves: the way to the view is wired on frame 2.
        if (room().flag("open2")) gotoAndStop(2);
    });
    addFrameScript(2, [this, toZoom] {
        stop();
        if (room().flag("open2")) toZoom("byt1");
    });
    if (!gatesHold(When::Build)) return;
    after(*row().wiring, [this] {
        for (std::string_view m : {"m1", "m2", "m3", "m4"})
            if (engine::Clip* marker = require(m)) marker->visible = false;
        wireControls([this](int k) { press(k); });
    });
}

bool ClawMachine::over(std::string_view zone) const {
    const engine::Clip* grab = require(std::string(kClaw) + ".hit1");
    const engine::Clip* z = require(zone);
    return grab && z && grab->hitTestObject(*z);
}

void ClawMachine::move(double dx) {
    engine::Clip* claw = require(kClaw);
    if (!claw) return;
    claw->x += dx;
    if (over("hit5") || over("hit6")) claw->setPosition(kHome.x, kHome.y);
}

void ClawMachine::hideDroppedZones() {
    // A toy that is down cannot be grabbed again: its grab zone goes.
    RoomLink link = room();
    for (const Toy& toy : kToys)
        if (link.flag(toy.flag))
            if (engine::Clip* zone = require(toy.zone)) zone->visible = false;
}

void ClawMachine::press(int button) {
    if (!gatesHold(When::Test)) return;
    engine::Clip* claw = require(kClaw);
    if (!claw) return;
    if (button == 1) {
        move(kStep);
        hideDroppedZones();
    }
    if (button == 2) move(-kStep);
    RoomLink link = room();
    for (const Toy& toy : kToys) {
        auto turn = static_cast<std::size_t>(toy.turn);
        if (button == 3 && claw->currentFrame() == 1 && over(toy.zone) && dropped_ == toy.turn &&
            !grabbed_[turn]) {
            grabbed_[turn] = true;
            if (engine::Clip* t = require(toy.clip)) t->visible = false;
            if (engine::Clip* z = require(toy.zone)) z->visible = false;
            claw->gotoAndPlay(toy.grabFrame);
        }
        if (button == 4 && over(kChute) && claw->currentFrame() == toy.holdFrame) {
            dropped_ = toy.turn + 1;
            if (engine::Clip* m = require(toy.marker)) m->visible = true;
            link.setFlag(toy.flag);
            claw->gotoAndPlay(toy.dropFrame);
            if (toy.clip == "dog")
                if (engine::Clip* z = require(toy.zone)) z->visible = false;
        }
    }
    if (dropped_ != static_cast<int>(kToys.size())) return;
    for (const Toy& toy : kToys)
        if (!link.flag(toy.flag)) return;
    solve();
    for (std::size_t i = 0; i < kCode.size(); ++i)
        if (engine::Clip* digit = require(engine::composeName("s", static_cast<int>(i) + 1)))
            digit->gotoAndStop(kCode[i]);
}

}  // namespace widgets
