/*
 * Gives a level package its way into the game: a table of plain C functions, each taking an opaque
 * context that is turned back into the PackageHost. From there a call acts either on the root or
 * on a clip that clip() finds under the package's display. Where a function returns a result, 1
 * means done and 0 refused, and most refusals are also logged through report(). Functions the
 * package registers travel the other way, wrapped by callback() before a clip keeps them.
 */
#include "shell/package_host.h"

#include "shell/mainclass.h"

namespace shell {

namespace {

// The cast holds only because the constructor puts its own this in the table as the context. The
// host must therefore stay at one address while a package can call it.
PackageHost& self(void* context) { return *static_cast<PackageHost*>(context); }

// A package hands the game C strings; a null one is treated as empty rather than trusted.
std::string text(const char* s) { return s ? s : ""; }

int done(bool ok) { return ok ? 1 : 0; }

// How the game runs a package's callback. A package ends its level as a built-in room's exit does,
// with inc_func and then score_func, and what one callback saves is one save: a game killed between
// two flushes would keep the level's time and tile without its score.
std::function<void()> callback(PackageHost& host, PlumbrookCallback fn, void* user) {
    Mainclass& root = host.root();
    // Captures the root but not the host, so a stored callback does not depend on the host's
    // lifetime. fn and user are bare pointers: the package's code and data must last as long as
    // the clip that keeps the callback.
    return [&root, fn, user] { root.inOneSave([&] { fn(user); }); };
}

}  // namespace

extern "C" {

static void hostIncFunc(void* context) { self(context).root().incFunc(); }

static int hostScoreFunc(void* context, int32_t level) {
    // Built-in levels are refused before scoreFunc sees them: 13 gives 0 and a log line, 14 to 18
    // go through.
    if (level < kFirstDownloadedLevel || level > kLastLevel) {
        self(context).report("score_func: only levels " + std::to_string(kFirstDownloadedLevel) + " to " +
                             std::to_string(kLastLevel) + " are offered, not " + std::to_string(level));
        return 0;
    }
    self(context).root().scoreFunc(level);
    return 1;
}

static void hostInterAdFun(void* context) { self(context).root().interAdFun(); }

static int hostJumpTo(void* context, const char* label) {
    Mainclass& root = self(context).root();
    // Checked first, so an unknown label leaves the root where it is and the package gets 0.
    if (!root.frameOf(text(label))) {
        self(context).report("jump_to: the game has no screen '" + text(label) + "'");
        return 0;
    }
    root.jumpTo(text(label));
    return 1;
}

static int setRootChildVisible(void* context, const char* name, int32_t visible) {
    Mainclass& root = self(context).root();
    // Looked up on the root, not in the package's display, since these two belong to the level
    // host's screen and are absent on others.
    engine::Clip* child = root.child(name);
    if (!child) {
        self(context).report(std::string("the level host's '") + name + "' is not on the screen");
        return 0;
    }
    child->visible = visible != 0;
    return 1;
}

static int hostSetOphideVisible(void* context, int32_t visible) {
    return setRootChildVisible(context, "ophide", visible);
}

static int hostSetOptionsVisible(void* context, int32_t visible) {
    return setRootChildVisible(context, "options", visible);
}

static int hostCreate(void* context, const char* parentPath, const char* symbol, const char* name) {
    PackageHost& host = self(context);
    engine::Clip* parent = host.clip(parentPath, "create");
    if (!parent) return 0;
    // Tested before create, so an unknown symbol adds nothing to the parent.
    if (!host.root().runtime().findSymbol(text(symbol))) {
        host.report("create: no symbol '" + text(symbol) + "'");
        return 0;
    }
    parent->addChild(host.root().runtime().create(text(symbol), text(name)));
    return 1;
}

static int hostExists(void* context, const char* path) {
    PackageHost& host = self(context);
    // The null op keeps clip() quiet: asking whether a clip exists is no error, so a miss is not
    // logged.
    return done(host.clip(path, nullptr) != nullptr);
}

static int hostGotoLabel(void* context, const char* path, const char* label, int32_t play) {
    PackageHost& host = self(context);
    engine::Clip* c = host.clip(path, "goto_label");
    if (!c) return 0;
    if (!c->frameOf(text(label))) {
        host.report("goto_label: '" + text(path) + "' has no label '" + text(label) + "'");
        return 0;
    }
    play ? c->gotoAndPlay(text(label)) : c->gotoAndStop(text(label));
    return 1;
}

static int hostGotoFrame(void* context, const char* path, int32_t frame, int32_t play) {
    PackageHost& host = self(context);
    engine::Clip* c = host.clip(path, "goto_frame");
    if (!c) return 0;
    // Frames count from 1: a clip of 10 frames takes 1 to 10, while 0 and 11 are refused.
    if (frame < 1 || frame > c->totalFrames()) {
        host.report("goto_frame: '" + text(path) + "' has no frame " + std::to_string(frame));
        return 0;
    }
    play ? c->gotoAndPlay(frame) : c->gotoAndStop(frame);
    return 1;
}

static int hostSetVisible(void* context, const char* path, int32_t visible) {
    engine::Clip* c = self(context).clip(path, "set_visible");
    if (c) c->visible = visible != 0;
    return done(c != nullptr);
}

static int hostOnPress(void* context, const char* path, PlumbrookCallback fn, void* user) {
    engine::Clip* c = self(context).clip(path, "on_press");
    // A missing clip has been reported by clip() already; a null fn is refused without a log line.
    if (!c || !fn) return 0;
    // The key is the same for every package handler, so a clip never holds two of them for a
    // press.
    c->on(engine::Event::Down, "package", callback(self(context), fn, user));
    return 1;
}

static int hostOnFrame(void* context, const char* path, int32_t frame, PlumbrookCallback fn, void* user) {
    PackageHost& host = self(context);
    engine::Clip* c = host.clip(path, "on_frame");
    if (!c || !fn) return 0;
    if (frame < 1 || frame > c->totalFrames()) {
        host.report("on_frame: '" + text(path) + "' has no frame " + std::to_string(frame));
        return 0;
    }
    c->addFrameScript(frame, callback(host, fn, user));
    return 1;
}

static int hostSetTimeout(void* context, int32_t ms, PlumbrookCallback fn, void* user) {
    // Owned by the display, so the call is dropped with the level when the player leaves it.
    engine::Clip* display = self(context).clip("", "set_timeout");
    if (!display || !fn) return 0;
    // A negative delay is raised to 0, so -5 is handled as 0.
    display->after(ms < 0 ? 0 : ms, callback(self(context), fn, user));
    return 1;
}

}  // extern "C"

PackageHost::PackageHost(Mainclass& root, int level) : root_(root), level_(level) {
    // Filled by position, so the order must follow the fields of PlumbrookHost. Entries with the
    // same signature, such as the ophide and options pair, could be swapped without a compile
    // error.
    table_ = PlumbrookHost{
        PLUMBROOK_LEVEL_PACKAGE_ABI,
        this,
        level,
        hostIncFunc,
        hostScoreFunc,
        hostInterAdFun,
        hostJumpTo,
        hostSetOphideVisible,
        hostSetOptionsVisible,
        hostCreate,
        hostExists,
        hostGotoLabel,
        hostGotoFrame,
        hostSetVisible,
        hostOnPress,
        hostOnFrame,
        hostSetTimeout,
    };
}

engine::Clip* PackageHost::clip(const char* path, const char* op) {
    auto display = display_.lock();
    // Once the level's display is gone the lock yields null and the lookup fails instead of
    // touching a dead clip. An empty or null path means the display itself. The lock ends on
    // return, so callers use the pointer at once and do not store it.
    engine::Clip* found = !display ? nullptr : text(path).empty() ? display.get() : display->find(text(path));
    if (!found && op) report(std::string(op) + ": no clip '" + text(path) + "' in the level");
    return found;
}

void PackageHost::report(const std::string& message) {
    root_.runtime().diagnostics().error("level " + std::to_string(level_) + " package: " + message);
}

}  // namespace shell
