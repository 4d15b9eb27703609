/*
 * Handles the bead threading, glow and hover captions of the room. Rod presses arrive by name
 * through callOwn; pressRodSpot checks the held item, the rod's frame and its counter, then
 * threads a bead or applies the spot's miss rule. The captions read the same counters that
 * threading lowers. selectItem records which item glows, so a selection must pass through it for
 * unglowItem to find the right one.
 */
#include "levels/level03/esc_level3.h"

#include <string>

#include "levels/level03/beads.h"
#include "levels/level03/rods.h"
#include "levels/level03/setup.h"
#include "room/generation.h"
#include "shell/room_host.h"

namespace levels::level03 {

namespace {

constexpr engine::Millis kBeadCheckDelay = 100;
constexpr double kIconScale = 0.5;
constexpr double kIconScaleSeconds = 0.4;

}  // namespace

escLevel3::escLevel3(const engine::ClipInit& init) : Room(init, room::G3, roomSetup()) {}

void escLevel3::viewEntered(const room::View& view) {
    if (view.label != "pg1") return;
    // The options panel's blocker too: this wall is where the room starts and comes back to.
    if (shell::RoomHost* r = root()) r->stopPanel().visible = false;
    wireHover();
}

void escLevel3::wireHover() {
    // An entry before the room has started leaves hoverWired_ false, so the next entry to pg1
    // tries again; afterwards the handlers are not added twice.
    if (hoverWired_ || !started()) return;
    hoverWired_ = true;
    for (int n = 1; n <= kItems; ++n)
        if (engine::Clip* item = inventory().itemClip(n)) {
            item->on(engine::Event::Over, "zoomin_fun", [this, n] { zoominFun(n); });
            item->on(engine::Event::Out, "zoomout_fun", [this, n] { zoomoutFun(n); });
        }
}

void escLevel3::selectItem(int item) {
    Room::selectItem(item);
    dummyObjMc_ = item;
}

void escLevel3::unglowItem() {
    if (engine::Clip* item = dummyObjMc_ != 0 ? inventory().itemClip(dummyObjMc_) : nullptr)
        item->glow.reset();
}

bool escLevel3::callOwn(std::string_view name, std::span<const int> args) {
    if (name == "letGoOfItem") {
        unglowItem();
        letGo();
        return true;
    }
    // The sign is checked before the cast, which would turn a negative index into a huge one.
    if (name != "pressRodSpot" || args.size() != 2 || args[0] < 0) return false;
    pressRodSpot(static_cast<std::size_t>(args[0]), args[1]);
    return true;
}

// Ignored until dd35 is set. Each bead threaded moves the rod one frame on, so a rod with three
// spots takes beads on frames 1 to 3 and ends on frame 4.
void escLevel3::pressRodSpot(std::size_t r, int frame) {
    if (!isSet("dd35") || r >= rods().size()) return;
    const Rod& rod = rods()[r];
    const int full = static_cast<int>(rod.spots.size());
    if (frame < 1 || frame > full) return;
    const RodSpot& spot = rod.spots[static_cast<std::size_t>(frame - 1)];
    // Outside zpg2 this is null, so a press on a wall copy can never thread a bead and goes to the
    // miss rule.
    engine::Clip* onView = currentView() == "zpg2" ? find(rod.name) : nullptr;
    const bool matches = heldItem() == rod.item && onView && onView->currentFrame() == frame;
    // Only the first bead needs the full count. With three spots the counter is already down to 2
    // at frame 2, so the same test there would block the rod.
    const bool enough = frame > 1 || (flag(rod.counter) >= full && !isSet(spot.flag));
    if (matches && enough) {
        unglowItem();
        setFlag(spot.flag);
        setFlag(rod.counter, flag(rod.counter) - 1);
        // y_ball needs all the bead flags, so asking after each bead catches the last one,
        // whichever rod it is on.
        after(kBeadCheckDelay, [this] { callHook("y_ball"); });
        onView->gotoAndStop(frame + 1);
        letGo();  // the item is selected again for the next bead; its slot keeps its glow, used up or not
        if (frame == full) consumeItem(rod.item);
        return;
    }
    // For the two TooFew cases a match means the right item on the right spot without enough
    // beads. LetsGo drops any held item but takes the glow off only on a match.
    switch (spot.miss) {
        case Miss::Nothing:
            break;
        case Miss::TooFewLetsGo:
            if (matches) {
                unglowItem();
                letGo();
            }
            break;
        case Miss::TooFewUnglows:
            if (matches) unglowItem();
            break;
        case Miss::LetsGo:
            if (matches) unglowItem();
            letGo();
            break;
        case Miss::UnglowsAndLetsGoAnywhere:
            unglowItem();
            letGo();
            break;
    }
}

void escLevel3::zoominFun(int item) {
    const BeadKind* kind = beadKindOfItem(item);
    // Items that are no stack count as 0 and, like empty stacks, show no caption.
    const int held = kind ? flag(kind->counter) : 0;
    engine::Clip* caption = find("name_mc");
    if (held < 1 || !caption) return;
    caption->visible = true;
    if (engine::Clip* text = caption->require("name_txt"))
        text->setText(std::to_string(held) + "\t" + std::string(held == 1 ? kind->one : kind->many));
}

void escLevel3::zoomoutFun(int item) {
    if (engine::Clip* icon = inventory().itemClip(item)) {
        icon->tween(engine::TweenProp::ScaleX, kIconScale, kIconScaleSeconds);
        icon->tween(engine::TweenProp::ScaleY, kIconScale, kIconScaleSeconds);
    }
    if (engine::Clip* caption = find("name_mc")) caption->visible = false;
}

}  // namespace levels::level03
