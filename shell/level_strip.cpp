/*
 * Tells the current page from the strip's x alone: arrive places the strip exactly on a page, and
 * each arrow handler compares x with the page positions and slides one page on. The arrows are
 * switched as a slide starts, not when it ends. Pressing an open tile stores its level in the root
 * and jumps to the level host.
 */
#include "shell/level_strip.h"

#include <algorithm>

#include "engine/names.h"
#include "shell/mainclass.h"

namespace shell {

using engine::Event;

namespace {

constexpr const char* kStrip = "coml.comlevel";
constexpr const char* kTilePrefix = "levl";

}  // namespace

void LevelStrip::setArrows(bool next, bool prev) {
    if (engine::Clip* a = root_.require("nextlevel")) a->visible = next;
    if (engine::Clip* a = root_.require("prevlevel")) a->visible = prev;
}

void LevelStrip::slideTo(double x) {
    if (engine::Clip* strip = root_.require(kStrip)) {
        strip->tween(engine::TweenProp::X, x, kSlideSeconds);
        strip->tween(engine::TweenProp::Y, kY, kSlideSeconds);
    }
}

void LevelStrip::arrive() {
    engine::Clip* strip = root_.require(kStrip);
    if (!strip) return;
    // Level 5 gives page 3, at x -2000; the clamp keeps a level outside 1 to 18 on a real page.
    const int page = std::clamp(pageOf(root_.lev), 1, kPages);
    strip->setPosition(pageX(page), kY);
    // The "next" arrow leads to lower pages, so it is the one hidden on page 1.
    setArrows(page != 1, page != kPages);
    if (engine::Clip* a = root_.require("nextlevel"))
        a->on(Event::Down, "nextfunction", [this] { nextfunction(); });
    if (engine::Clip* a = root_.require("prevlevel"))
        a->on(Event::Down, "prevlevelfun", [this] { prevlevelfun(); });
    // selectCnt may reach 19, but there is no tile beyond the last level.
    const int open = std::min(root_.selectCnt, kLastLevel);
    for (int s = 1; s <= open; ++s) {
        const std::string name = engine::composeName(kTilePrefix, s);
        engine::Clip* tile = strip->require(name);
        if (!tile) continue;
        tile->gotoAndStop(2);
        tile->handCursor = true;
        tile->on(Event::Down, "levelSelected", [this, name] { levelSelected(name); });
    }
}

void LevelStrip::nextfunction() {
    engine::Clip* strip = root_.require(kStrip);
    if (!strip) return;
    const double x = strip->x;
    if (x == pageX(2)) {
        setArrows(false, true);
        slideTo(pageX(1));
        return;
    }
    // Page 2 is handled above because its slide ends on page 1, where this arrow hides.
    for (int page = 3; page <= kPages; ++page) {
        if (x == pageX(page)) {
            setArrows(true, true);
            slideTo(pageX(page - 1));
            return;
        }
    }
}

void LevelStrip::prevlevelfun() {
    engine::Clip* strip = root_.require(kStrip);
    if (!strip) return;
    const double x = strip->x;
    // Stops at page 7: the step from page 8 reaches the last page and has to hide this arrow.
    for (int page = 1; page <= kPages - 2; ++page) {
        if (x == pageX(page)) {
            setArrows(true, true);
            slideTo(pageX(page + 1));
            return;
        }
    }
    if (x == pageX(kPages - 1)) {
        setArrows(true, false);
        slideTo(pageX(kPages));
    }
}

void LevelStrip::levelSelected(const std::string& tileName) {
    // A name without a level number after the prefix changes nothing.
    if (auto level = engine::numberAfter(tileName, kTilePrefix)) {
        root_.lev = *level;
        root_.jumpTo("addlevel");
    }
}

}  // namespace shell
