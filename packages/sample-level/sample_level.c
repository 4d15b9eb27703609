/* The sample level package: a room with one hotspot, one close-up, one item and a door. Picking up the
 * key, selecting it and pressing the door opens it; the door's last frame ends the level the way a
 * built-in room's exit does. It uses nothing of the game but the package header. */
#include <stdlib.h>

#include "plumbrook/level_package.h"

/* Generated from scene.json by CMake. */
extern const char sample_level_scene[];

enum { kDoorOpenFrame = 6, kFinishDelayMs = 500 };

typedef struct SampleLevel {
    const PlumbrookHost* host;
    int keyTaken;
    int keySelected;
    int ended;
} SampleLevel;

static SampleLevel* self(void* user) { return (SampleLevel*)user; }

static void toLevelComplete(void* user) {
    const PlumbrookHost* h = self(user)->host;
    h->jump_to(h->context, "escapepage");
}

static void doorOpened(void* user) {
    SampleLevel* level = self(user);
    const PlumbrookHost* h = level->host;
    if (level->ended) return;
    level->ended = 1;
    h->goto_frame(h->context, "door", kDoorOpenFrame, 0);
    h->set_options_visible(h->context, 0);
    h->inc_func(h->context);
    h->score_func(h->context, h->level);
    h->set_timeout(h->context, kFinishDelayMs, toLevelComplete, level);
}

static void pressDoor(void* user) {
    SampleLevel* level = self(user);
    const PlumbrookHost* h = level->host;
    if (!level->keySelected) return;
    level->keySelected = 0;
    h->set_visible(h->context, "bar.item1", 0);
    h->goto_frame(h->context, "door", 2, 1);
}

static void openShelf(void* user) {
    const PlumbrookHost* h = self(user)->host;
    h->goto_label(h->context, "", "zoom1", 0);
}

static void backToWall(void* user) {
    const PlumbrookHost* h = self(user)->host;
    h->goto_label(h->context, "", "bg", 0);
}

static void pickUpKey(void* user) {
    SampleLevel* level = self(user);
    const PlumbrookHost* h = level->host;
    level->keyTaken = 1;
    h->set_visible(h->context, "key_mc", 0);
    h->set_visible(h->context, "bar.item1", 1);
}

static void selectKey(void* user) {
    SampleLevel* level = self(user);
    const PlumbrookHost* h = level->host;
    if (!level->keyTaken || level->ended) return;
    level->keySelected = !level->keySelected;
    h->goto_frame(h->context, "bar.item1", level->keySelected ? 2 : 1, 0);
}

/* A view's children are built anew at each entry, so each entry wires them again. */
static void enterWall(void* user) {
    const PlumbrookHost* h = self(user)->host;
    h->on_press(h->context, "hotspot1", openShelf, user);
    h->on_press(h->context, "door", pressDoor, user);
    h->on_frame(h->context, "door", kDoorOpenFrame, doorOpened, user);
}

static void enterShelf(void* user) {
    const PlumbrookHost* h = self(user)->host;
    if (self(user)->keyTaken)
        h->set_visible(h->context, "key_mc", 0);
    else
        h->on_press(h->context, "key_mc", pickUpKey, user);
    h->on_press(h->context, "back_btn", backToWall, user);
}

static void* start(const PlumbrookHost* host) {
    SampleLevel* level = calloc(1, sizeof *level);
    if (!level) return NULL;
    level->host = host;
    host->set_ophide_visible(host->context, 0);
    host->on_frame(host->context, "", 1, enterWall, level);
    host->on_frame(host->context, "", 2, enterShelf, level);
    host->on_press(host->context, "bar.item1", selectKey, level);
    enterWall(level);
    return level;
}

static void stop(void* level) { free(level); }

/* The one symbol the package exports; everything else stays hidden. */
__attribute__((visibility("default"))) const PlumbrookLevelPackage* plumbrook_level_package_v1(void) {
    static const PlumbrookLevelPackage package = {
        PLUMBROOK_LEVEL_PACKAGE_ABI, start, stop, sample_level_scene, "SampleLevel",
    };
    return &package;
}
