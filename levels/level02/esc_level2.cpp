#include "levels/level02/esc_level2.h"

#include <array>

#include "levels/level02/setup.h"
#include "room/generation.h"
#include "shell/room_host.h"

namespace levels::level02 {

namespace {

// Left on an item that was selected before (glowvar); the selection's own glow is the profile's.
constexpr engine::Glow kGlowVar{
    .color = 0xFFFFFF, .alpha = 1, .blurX = 7, .blurY = 7, .strength = 5, .quality = 5};

// The alpha of a dimmed item.
constexpr double kDimmed = 0.4;
// The clue flags of the six star slots (ph19 .. ph24) and of the six toy holes (ph28 .. ph33).
constexpr int kFirstStarSlot = 19, kLastStarSlot = 24;
constexpr int kFirstToyHole = 28, kLastToyHole = 33;
// The clue paper of item 4's panel, glued with item 14.
constexpr int kPaperItem = 4;

// How a selection treats the item selected before and the pressed item.
enum class Variant {
    Plain,    // the previous one forgotten; the pressed item and its slot glow
    Dimmed,   // as Plain, and the pressed item dims
    Dimming,  // the previous one undimmed with glowvar; the pressed item dims and glows alone
};

Variant variantOf(int item) {
    switch (item) {
        case 6:
            return Variant::Dimmed;
        case 5:
        case 14:
        case 15:
        case 16:
            return Variant::Dimming;
        default:
            return Variant::Plain;
    }
}

// The consume requests in the order moveinventory tests them: item 5 needs both of its uses, and the
// star map leaves together with the stars.
struct Request {
    std::array<const char*, 2> flags;
    std::array<int, 2> items;
};
constexpr std::array<Request, 15> kRequests{{
    {{"mi1"}, {3}},
    {{"mi2"}, {13}},
    {{"mi3"}, {2}},
    {{"mi4"}, {4}},
    {{"mi5", "mi6"}, {5}},
    {{"mi13"}, {6}},
    {{"mi7"}, {7}},
    {{"mi8"}, {8}},
    {{"mi9"}, {9}},
    {{"mi10"}, {10}},
    {{"mi11"}, {11}},
    {{"mi12"}, {12}},
    {{"mi14"}, {14}},
    {{"mi15"}, {15, 1}},
    {{"mi16"}, {16}},
}};

bool allSet(const room::Room& r, int first, int last) {
    for (int k = first; k <= last; ++k)
        if (!r.isSet("ph" + std::to_string(k))) return false;
    return true;
}

}  // namespace

escLevel2::escLevel2(const engine::ClipInit& init) : Room(init, room::G2, roomSetup()) {
    if (engine::Clip* blocker = child("panel_mc")) blocker->visible = false;
}

// --- views -------------------------------------------------------------------------------------------

void escLevel2::viewEntered(const room::View& view) {
    if (view.label == "pg1") bindItemOne();
    if (view.label == "pg2") bindItemsOnPress();
    if (view.kind == room::ViewKind::Zoom) bindBackButton(view.parent);
}

// Whichever way a close-up was reached (hotspot, sub-view button, widget, check, clip), its back button
// leads to its own wall through the room's own back handlers.
void escLevel2::bindBackButton(const std::string& wall) {
    engine::Clip* back = find(generation().backButton);
    if (!back) return;
    back->off(generation().press.forBack(), generation().backKey);
    back->handCursor = true;
    back->on(generation().press.forBack(), wall == "pg1" ? "backbutton1" : "backbutton2",
             [this, wall] { backTo(wall); });
}

bool escLevel2::callOwn(std::string_view name, std::span<const int>) {
    if (name == "moveinventory")
        moveinventory();
    else if (name == "starfun")
        starfun();
    else if (name == "starcolfun")
        starcolfun();
    else if (name == "toyfunhole")
        toyfunhole();
    else if (name == "backfunc")
        backTo("pg2");
    else if (name == "prefunc")
        backTo("pg1");
    else
        return false;
    return true;
}

void escLevel2::backTo(const std::string& wall) {
    if (dummyObjMc_ != 0) {
        clearHeldFlags();  // objvarfunc
        if (engine::Clip* item = inventory().itemClip(dummyObjMc_)) {
            item->alpha = 1;
            item->glow = kGlowVar;
        }
    }
    gotoView(wall);
}

// Item 1 is selected on a click until the second wall has been shown; its press shows the star caption
// and its release hides it.
void escLevel2::bindItemOne() {
    if (itemOneBound_ || !started()) return;
    engine::Clip* stars = inventory().itemClip(1);
    if (!stars) return;
    itemOneBound_ = true;
    const std::string key = generation().selectKey.key(1);
    stars->off(engine::Event::Down, key);
    stars->on(engine::Event::Click, key, [this] { selectItem(1); });
    stars->on(engine::Event::Down, "textZoomInFunc", [this] { textZoomInFunc(); });
    stars->on(engine::Event::Up, "textZoomOutFunc", [this] { textZoomOutFunc(); });
}

void escLevel2::bindItemsOnPress() {
    for (int n = 1; n <= kItems; ++n)
        if (engine::Clip* item = inventory().itemClip(n)) {
            item->handCursor = true;
            item->on(engine::Event::Down, generation().selectKey.key(n), [this, n] { selectItem(n); });
        }
}

// --- selection ---------------------------------------------------------------------------------------

void escLevel2::selectItem(int item) {
    const int previous = dummyObjMc_;
    const bool panelWasOpen = panelOpen();
    Room::selectItem(item);
    dummyObjMc_ = item;
    engine::Clip* pressed = inventory().itemClip(item);
    if (!pressed) return;
    switch (variantOf(item)) {
        case Variant::Plain:
            break;
        case Variant::Dimmed:
            pressed->alpha = kDimmed;
            break;
        case Variant::Dimming:
            if (previous != 0 && previous != item)
                if (engine::Clip* before = inventory().itemClip(previous)) {
                    before->alpha = 1;
                    before->glow = kGlowVar;
                }
            pressed->alpha = kDimmed;
            if (engine::Clip* slot = inventory().slotClip(inventory().item(item).refid)) slot->glow.reset();
            break;
    }
    // Item 4's panel holds the clue paper, which takes item 14 until it is glued.
    if (item == kPaperItem && !panelWasOpen && panelOpen() && !isSet("ph34"))
        if (engine::Clip* paper = find("panel3_mc.cluepaper")) {
            paper->handCursor = true;
            paper->on(engine::Event::Down, "gluefunc", [this] { gluefunc(); });
        }
}

void escLevel2::gluefunc() {
    if (!isSet("h14") || isSet("ph34")) return;
    setFlag("ph34");
    setFlag("mi14");
    engine::Clip* paper = find("panel3_mc.cluepaper");
    if (paper) {
        paper->handCursor = false;
        paper->off(engine::Event::Down, "gluefunc");
    }
    moveinventory();
    if (paper) paper->gotoAndStop(2);
}

// --- consume requests --------------------------------------------------------------------------------

void escLevel2::moveinventory() {
    for (const Request& r : kRequests) {
        bool raised = true;
        for (const char* f : r.flags) raised = raised && (!f || isSet(f));
        if (!raised) continue;
        for (int item : r.items)
            if (item != 0) emptySlot(item);
        compactInventory();
        for (const char* f : r.flags)
            if (f) flags().clear(f);
    }
}

// --- stars and checks --------------------------------------------------------------------------------

void escLevel2::starfun() {
    std::optional<int> slot = flag("starcount") > 1 ? inventory().slotOf(1) : std::nullopt;
    if (!slot) slot = inventory().findFreeSlot();
    if (slot) inventory().place(1, *slot);
}

void escLevel2::textZoomInFunc() {
    const int stars = flag("starcount");
    if (stars <= 0) return;
    engine::Clip* caption = find("name_mc");
    if (!caption) return;
    caption->visible = true;
    if (engine::Clip* text = caption->find("name_txt"))
        text->setText(std::to_string(stars) + (stars == 1 ? "Star" : "Stars"));
}

void escLevel2::textZoomOutFunc() {
    if (engine::Clip* caption = find("name_mc")) caption->visible = false;
}

void escLevel2::starcolfun() {
    if (isSet("ph37") || !allSet(*this, kFirstStarSlot, kLastStarSlot)) return;
    setFlag("ph37");
    setFlag("mi15");
    moveinventory();
    gotoView("s15");
    if (shell::RoomHost* r = root()) r->interAdFun();
}

void escLevel2::toyfunhole() {
    if (isSet("ph38") || !allSet(*this, kFirstToyHole, kLastToyHole)) return;
    setFlag("ph38");
    gotoView("s8");
    if (shell::RoomHost* r = root()) r->interAdFun();
}

}  // namespace levels::level02
