/* The contract a downloadable level package is built against: the one entry point the game looks up
 * in the shared object, the table it returns, and what the game hands a package when it starts it.
 * Plain C so that a package does not depend on the game's C++ toolchain or standard library. */
#ifndef PLUMBROOK_LEVEL_PACKAGE_H
#define PLUMBROOK_LEVEL_PACKAGE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Bumped whenever anything in this header changes in a way an old package would misread. */
#define PLUMBROOK_LEVEL_PACKAGE_ABI 1u

/* The entry point's name carries the ABI version, so a package built for another version is told
 * apart even before its table is read. */
#define PLUMBROOK_LEVEL_PACKAGE_ENTRY "plumbrook_level_package_v1"

/* A function of the package that the game calls back, with the package's own pointer. */
typedef void (*PlumbrookCallback)(void* user);

/* ---- What a package may call on the game. ----------------------------------------------------------
 * Every function takes `context` first. Clips are named by a dotted path of instance names below the
 * package's display ("" is the display itself, "bar.item1" a child of a child). A call that names a
 * clip, label or frame that does not exist changes nothing, is reported to the game's diagnostics and
 * returns 0; a call that did its work returns 1. Call only from inside a callback or start(), on the
 * game's thread; never from stop(). */
typedef struct PlumbrookHost {
    uint32_t abi_version; /* PLUMBROOK_LEVEL_PACKAGE_ABI of the game */
    void* context;        /* the game's own; passed back on every call */
    int32_t level;        /* the level number the package runs as, 14 to 18 */

    /* -- The root, as a built-in room sees it. -- */
    /* Saves progress (opens the next tile; keeps first scores and times). What one callback (or
     * start()) saves reaches the disk in one flush when it returns, so ending a level with inc_func
     * and then score_func is one save. */
    void (*inc_func)(void* context);
    /* scoreFunc14 .. scoreFunc18: stops that level's clock and scores it; other numbers return 0. */
    int (*score_func)(void* context, int32_t level);
    /* Shows an interstitial advert when one is ready, else asks for one. */
    void (*inter_ad_fun)(void* context);
    /* Moves the game to a screen label ("escapepage", "scorepage", "levelpage", "playPage", ...). The
     * package's display leaves the screen with the level host, after the current callback returns. */
    int (*jump_to)(void* context, const char* label);
    /* The cover over the options button (shown while a close-up panel is open) and the options
     * button itself (hidden when the level ends). */
    int (*set_ophide_visible)(void* context, int32_t visible);
    int (*set_options_visible)(void* context, int32_t visible);

    /* -- The package's own clips. -- */
    /* Adds a new clip of one of the package's symbols as the top child of `parent_path`. */
    int (*create)(void* context, const char* parent_path, const char* symbol, const char* name);
    /* 1 when the clip exists, 0 (not reported) when it does not. */
    int (*exists)(void* context, const char* path);
    /* Moves the clip to a label or a frame (1-based), then plays on (play != 0) or stops there. */
    int (*goto_label)(void* context, const char* path, const char* label, int32_t play);
    int (*goto_frame)(void* context, const char* path, int32_t frame, int32_t play);
    int (*set_visible)(void* context, const char* path, int32_t visible);
    /* Calls `fn` when the clip is pressed. One press handler per clip: a second call changes nothing. */
    int (*on_press)(void* context, const char* path, PlumbrookCallback fn, void* user);
    /* Calls `fn` each time the clip arrives at `frame` (replacing an earlier one for that frame). */
    int (*on_frame)(void* context, const char* path, int32_t frame, PlumbrookCallback fn, void* user);
    /* Calls `fn` once after `ms` milliseconds of game time, unless the level was left before. */
    int (*set_timeout)(void* context, int32_t ms, PlumbrookCallback fn, void* user);
} PlumbrookHost;

/* ---- What a package offers the game. ------------------------------------------------------------ */
typedef struct PlumbrookLevelPackage {
    /* Checked by the loader before anything else of the table is used. */
    uint32_t abi_version;
    /* Starts the level once its display is on the level host and its clock runs; the result is the
     * package's own and is handed back to stop(). The package wires its display here. */
    void* (*start)(const PlumbrookHost* host);
    /* The level was left: free what start() made. The display is already off the screen. */
    void (*stop)(void* level);
    /* Its scene data, as text in the game's scene file format. Its symbol names must not clash with
     * the game's own: prefix them with the package's name. */
    const char* scene_json;
    /* The symbol of `scene_json` that is the package's display, put on the level host as "ldr". */
    const char* display_symbol;
} PlumbrookLevelPackage;

/* The entry point. Returns a table that lives as long as the package is loaded. */
typedef const PlumbrookLevelPackage* (*PlumbrookLevelPackageEntry)(void);
const PlumbrookLevelPackage* plumbrook_level_package_v1(void);

#ifdef __cplusplus
}
#endif

#endif /* PLUMBROOK_LEVEL_PACKAGE_H */
