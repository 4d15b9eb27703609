/*
 * Turns three taken flags into one of eight frames and lets each frame's handler wire the toys and
 * restore drawers and holes. Frame 1 is the entry point: its handler looks up the right frame and
 * moves on unless no toy is gone. What lasts is kept in the room's flags, so a rebuilt shelf comes
 * back in the same state.
 */
#include "levels/level02/toy_shelf.h"

#include <array>

#include "room/room.h"

namespace levels::level02 {

namespace {

struct Toy {
    const char* name;
    const char* flag;
    std::array<bool, 9> onShelf;  // by frame, [0] unused
};

// Which toys still stand on each of the eight frames.
constexpr std::array<Toy, 3> kToys{{
    {"horse", "ph12", {false, true, false, false, false, true, true, false, true}},
    {"pencil", "ph13", {false, true, true, true, false, false, true, false, false}},
    {"diano", "ph14", {false, true, true, false, false, false, false, true, true}},
}};

constexpr int kHoleFrame = 4;  // all three toys gone: the space behind them and the six holes

}  // namespace

// With horse and dino gone the index is 1 + 4 = 5, which gives frame 3, where kToys leaves only
// the pencil. The two tables must agree, or a toy would be wired on a frame that lacks it.
int ToyShelf::frameFor(bool horse, bool pencil, bool diano) {
    // Indexed by horse + 2 * pencil + 4 * dino gone.
    constexpr std::array<int, 8> frames{1, 2, 8, 7, 6, 3, 5, 4};
    return frames[static_cast<std::size_t>((horse ? 1 : 0) + (pencil ? 2 : 0) + (diano ? 4 : 0))];
}

ToyShelf::ToyShelf(const engine::ClipInit& init, Kind kind)
    : PropClip(init, std::make_shared<const room::PropSpec>()), kind_(kind) {
    onFrame(1, [this] {
        room::Room* r = room();
        if (!r) return;
        // With all three toys in place only the working shelf lets them be taken; on frames 2 to 8
        // both kinds wire what is left.
        if (kind_ == Kind::Working) wireToys(1);
        const int frame = frameFor(r->isSet("ph12"), r->isSet("ph13"), r->isSet("ph14"));
        if (frame != 1) {
            // The target frame's own handler sets the drawers, so this one stops here.
            gotoAndStop(frame);
            return;
        }
        applyDrawers(1, *r);
    });
    for (int frame = 2; frame <= 8; ++frame)
        onFrame(frame, [this, frame] {
            room::Room* r = room();
            if (!r) return;
            wireToys(frame);
            applyDrawers(frame, *r);
            if (frame == kHoleFrame) showHoles(*r);
        });
}

void ToyShelf::wireToys(int frame) {
    for (const Toy& toy : kToys) {
        if (!toy.onShelf[static_cast<std::size_t>(frame)]) continue;
        engine::Clip* t = require(toy.name);
        if (!t) continue;
        t->handCursor = true;
        // Capturing the toy by reference is sound because kToys has static storage and outlives
        // the handler.
        t->on(engine::Event::Down, toy.name, [this, &toy](engine::InputEvent& e) {
            room::Room* r = room();
            if (!r) return;
            r->setFlag(toy.flag);
            // The shelf keeps its frame; the next entry shows the new set of toys.
            e.currentTarget->visible = false;
            e.currentTarget->handCursor = false;
            e.currentTarget->off(engine::Event::Down, toy.name);
        });
    }
}

// Drawer two depends on ph6 alone. Drawer one opens on ph5, and on the hole frame on ph38 as well.
void ToyShelf::applyDrawers(int frame, room::Room& r) {
    if (r.isSet("ph6"))
        if (engine::Clip* two = require("drawtwo")) two->gotoAndStop(2);
    const bool open = frame == kHoleFrame ? r.isSet("ph38") || r.isSet("ph5") : r.isSet("ph5");
    if (engine::Clip* one = require("drawone")) {
        if (open) one->gotoAndStop(2);
        // Tested last so that ph7 wins: with ph5 and ph7 both set, the drawer goes to frame 2 and
        // then back to 1.
        if (r.isSet("ph7")) one->gotoAndStop(1);
    }
}

void ToyShelf::showHoles(room::Room& r) {
    if (engine::Clip* hit = require("hittoy")) {
        hit->handCursor = true;
        hit->on(engine::Event::Down, "hittoyfunc", [this] { hittoyfunc(); });
        // Once drawer one is open the working shelf gives the space behind the toys to the drawer.
        if (kind_ == Kind::Working && (r.isSet("ph38") || r.isSet("ph5"))) hit->visible = false;
    }
    // Hole k follows flag 27 + k, so h1 reads ph28 and h6 reads ph33.
    for (int k = 1; k <= 6; ++k)
        if (r.isSet("ph" + std::to_string(27 + k)))
            if (engine::Clip* hole = require("h" + std::to_string(k))) hole->gotoAndStop(2);
}

// Reads the flags again at the press and moves closer only when all three toys are taken.
void ToyShelf::hittoyfunc() {
    room::Room* r = room();
    if (r && r->isSet("ph12") && r->isSet("ph13") && r->isSet("ph14")) r->gotoView("s9");
}

void registerToyShelves(engine::SymbolRegistry& symbols) {
    symbols.add("bn_nm_n_copy11_1704", [](const engine::ClipInit& init) -> std::shared_ptr<engine::Clip> {
        return std::make_shared<ToyShelf>(init, ToyShelf::Kind::Working);
    });
    symbols.add("bn_nm_n_copy10_1408", [](const engine::ClipInit& init) -> std::shared_ptr<engine::Clip> {
        return std::make_shared<ToyShelf>(init, ToyShelf::Kind::CloseUp);
    });
}

}  // namespace levels::level02
