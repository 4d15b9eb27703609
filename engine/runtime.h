// One game's display runtime: the stage, the clock with its timers, tweens and display tick, the scene
// library, the symbol registry and input dispatch. No globals: a test may run several runtimes.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/clip.h"
#include "engine/diagnostics.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "engine/symbols.h"
#include "engine/tweens.h"

namespace engine {

// Scene files a runtime reads only when it first needs one of their symbols.
class SceneSource {
  public:
    struct File {
        std::string name;
        std::string text;
    };
    virtual ~SceneSource() = default;
    // The file that defines `symbol`, handed out once; none when no file defines it, it was handed out
    // before, or it cannot be read (then with the reason in `errors`).
    virtual std::optional<File> fileFor(const std::string& symbol, std::vector<std::string>& errors) = 0;
    // The name of the file not handed out yet that defines `symbol`, or null.
    virtual const std::string* pendingFileOf(const std::string& symbol) const = 0;
};

struct Perspective {
    double fieldOfView = 0;
    Point projectionCentre;
};

class Runtime {
  public:
    // The library must outlive the runtime.
    explicit Runtime(const SceneLibrary& library);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    const SceneLibrary& library() const { return library_; }
    SymbolRegistry& symbols() { return symbols_; }
    Diagnostics& diagnostics() { return diagnostics_; }
    Scheduler& scheduler() { return scheduler_; }
    Tweens& tweens() { return tweens_; }
    Clip& stage() { return *stage_; }
    const StageSettings& stageSettings() const { return library_.stage(); }

    // Adds the symbols of one more scene file at run time (a downloaded level brings its own): checked
    // against everything loaded (name clashes, placed symbols, spans) and laid out; on any error nothing
    // is added. The same file with the same text again is a no-op. Symbols are never removed.
    LoadResult addScene(const std::string& file, const std::string& text);
    // A symbol neither the library nor an added file holds is looked for in the source, whose file is
    // then added as above, after the source's files it places from (faults go to the diagnostics). A
    // file added otherwise may not define a symbol the source holds. The source must outlive the runtime.
    void setSceneSource(SceneSource* source) { source_ = source; }
    const Symbol* findSymbol(const std::string& name);

    // Creates the symbol's class (or a plain clip when no class is registered) with its frame-1
    // children. An unknown symbol is reported and gives an empty clip.
    std::shared_ptr<Clip> create(const std::string& symbol, std::string name = {});
    template <class T>
    std::shared_ptr<T> createAs(const std::string& symbol, std::string name = {}) {
        return std::dynamic_pointer_cast<T>(create(symbol, std::move(name)));
    }

    // Takes everything off the stage and destroys it now: an owner calls this before the services the
    // clips use go away.
    void clearStage();

    // --- time ---------------------------------------------------------------------------------------
    // Within one instant: due timers in due order, then tweens, then the display tick (playing clips
    // advance and run their frame scripts, then the display-tick listeners run).
    Millis now() const { return now_; }
    void advance(Millis ms);
    void advanceTo(Millis time);
    // The next time anything is due (timer, tween end, or the next display tick while something plays,
    // a tween runs or a display-tick listener waits); false when nothing will happen without input.
    bool nextDeadline(Millis& when) const;
    Millis tickInterval() const;  // approximate length of one display frame
    std::uint64_t ticks() const { return tickCount_; }

    TimerId setTimeout(Millis delay, std::function<void()> fn, const Clip* owner = nullptr);
    TimerId setInterval(Millis interval, std::function<void()> fn, const Clip* owner = nullptr);
    void clearTimer(TimerId id) { scheduler_.cancel(id); }

    // --- input --------------------------------------------------------------------------------------
    void pointerDown(Point stagePoint);
    void pointerMove(Point stagePoint);
    void pointerUp(Point stagePoint);
    void keyDown(Key key, bool* defaultPrevented = nullptr);
    Point pointer() const { return pointer_; }
    // The top-most visible, mouse-enabled clip whose own area holds the point, or null (the stage).
    Clip* hitTest(Point stagePoint) const;

    // The root's 3D perspective: kept for completeness, nothing renders it.
    Perspective perspective;

    // Called after every outermost turn (an input event, one instant of time), once the clips removed in
    // it are gone: the test builds check the game's invariants here.
    void setAfterTurn(std::function<void()> check) { afterTurn_ = std::move(check); }

    // Calls fn(owner) for every stage listener that belongs to a clip, as Scheduler::forEachOwner does
    // for timers.
    template <class F>
    void forEachStageListenerOwner(F&& fn) const {
        for (const StageListener& l : stageListeners_)
            if (l.owner) fn(static_cast<const Clip*>(l.owner));
    }

    // Calls fn(type, owner) for every stage listener (owner null for the stage's own).
    template <class F>
    void forEachStageListener(F&& fn) const {
        for (const StageListener& l : stageListeners_) fn(l.type, static_cast<const Clip*>(l.owner));
    }
    // When the next display tick falls.
    Millis nextTickTime() const { return nextTick_; }

    // Runs `fn` as one turn: clips removed during it are destroyed once it returns.
    template <class F>
    void turn(F&& fn) {
        ++turnDepth_;
        fn();
        endTurn();
    }

  private:
    friend class Clip;

    struct StageListener {
        Event type;
        std::string key;
        Clip* owner;  // null for listeners of the stage itself
        std::shared_ptr<Handler> handler;
    };
    struct PendingCall {
        Clip* owner;
        std::shared_ptr<Handler> handler;
    };
    struct Drag {
        Clip* clip = nullptr;
        Point grab;  // offset from the clip's position to the pointer, in parent coordinates
        std::optional<Rect> bounds;
    };

    void endTurn();
    void step(Millis time);
    void displayTick();
    void dispatch(Event type, Clip* target, Point stagePoint);  // bubbles from the target to the stage
    void dispatchStageListeners(InputEvent& event);
    void updateHover(Point stagePoint);
    void updateDrag(Point stagePoint);
    void bury(std::shared_ptr<Clip> clip);  // deferred destruction
    void clipLeftStage(Clip& clip);
    void clipJoinedStage(Clip& clip);
    void addStageListener(Event type, std::string key, Clip* owner, Handler handler);
    void removeStageListener(Event type, std::string_view key, const Clip* owner);
    void removeStageListenersOf(const Clip* owner);
    bool hasStageListener(Event type, std::string_view key, const Clip* owner) const;
    bool stageListenerRegistered(const Handler* handler) const;
    void startDrag(Clip& clip, bool lockCenter, std::optional<Rect> bounds);
    void setPlaying(Clip& clip, bool playing);
    std::shared_ptr<Clip> instantiate(const Placement& placement);
    const Symbol* findLoaded(const std::string& name) const;
    Clip* hitIn(Clip& clip, Point p) const;

    const SceneLibrary& library_;
    SceneLibrary added_;                             // symbols added at run time
    std::map<std::string, std::string> addedFiles_;  // file -> text
    SceneSource* source_ = nullptr;
    SymbolRegistry symbols_;
    Diagnostics diagnostics_;
    Scheduler scheduler_;
    Tweens tweens_;
    std::shared_ptr<Clip> stage_;
    std::unique_ptr<Symbol> stageSymbol_;
    std::unique_ptr<Symbol> emptySymbol_;

    Millis now_ = 0;
    std::uint64_t tickCount_ = 0;
    Millis nextTick_ = 0;

    std::vector<Clip*> playing_;      // clips on the stage that play
    std::vector<Clip*> tickScratch_;  // reused snapshot of playing_ for one tick
    std::vector<StageListener> stageListeners_;
    std::vector<PendingCall> listenerScratch_;  // reused snapshot for one dispatch
    std::vector<std::shared_ptr<Clip>> graveyard_;
    int turnDepth_ = 0;
    std::function<void()> afterTurn_;
    std::uint64_t unnamedCount_ = 0;

    Point pointer_;
    bool pointerPressed_ = false;
    std::weak_ptr<Clip> pressTarget_;
    std::weak_ptr<Clip> hoverTarget_;
    Drag drag_;
};

}  // namespace engine
