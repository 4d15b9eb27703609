/*
 * Drives a game from outside calls: advanceTo moves a simulated clock from one due time to the
 * next, while pointer and key calls build events and pass them to clips and stage listeners. Both
 * run as turns counted by turnDepth_; clips removed meanwhile wait in graveyard_ until the
 * outermost turn ends, so raw clip pointers stay usable until then. Symbols come from the fixed
 * library, then files added later, then the optional source, and create makes clips of them.
 * Leaving the stage strips a clip of its timers, tweens, listeners, playing entry and drag.
 */
#include "engine/runtime.h"

#include <algorithm>

namespace engine {

namespace {
std::unique_ptr<Symbol> makeSymbol(std::string name, double w, double h) {
    auto s = std::make_unique<Symbol>();
    s->name = std::move(name);
    s->file = "(runtime)";
    s->autoplay = false;
    s->look.width = w;
    s->look.height = h;
    return s;
}
}  // namespace

Runtime::Runtime(const SceneLibrary& library)
    : library_(library),
      stageSymbol_(makeSymbol("stage", library.stage().width, library.stage().height)),
      emptySymbol_(makeSymbol("(unknown symbol)", 0, 0)) {
    // Made in the body because stage_ is declared before stageSymbol_, which it needs. The stage
    // joins no parent, so its on-stage state is set by hand.
    stage_ = std::make_shared<Clip>(ClipInit{*this, *stageSymbol_, "stage"});
    stage_->onStage_ = true;
    stage_->pendingArrival_ = false;
    nextTick_ = tickInterval();
}

Runtime::~Runtime() {
    // Clips unregister themselves from the runtime as they go, so the tree goes first.
    graveyard_.clear();
    // stageSymbol_ and emptySymbol_ are declared after stage_, so member destruction alone would
    // free them while the stage still stood.
    stage_.reset();
}

// The clips are freed when the outermost turn ends, so they are gone on return only if no turn was
// already running.
void Runtime::clearStage() {
    turn([&] {
        while (!stage_->children_.empty()) stage_->removeChild(*stage_->children_.back());
    });
}

Millis Runtime::tickInterval() const { return 1000 / stageSettings().frameRate; }

const Symbol* Runtime::findLoaded(const std::string& name) const {
    const Symbol* s = library_.find(name);
    return s ? s : added_.find(name);
}

// May load a file as a side effect, and through addScene may call itself for the symbols that file
// places. The recursion ends because the source hands out each file once.
const Symbol* Runtime::findSymbol(const std::string& name) {
    if (const Symbol* s = findLoaded(name); s || !source_) return s;
    std::vector<std::string> errors;
    if (std::optional<SceneSource::File> file = source_->fileFor(name, errors)) {
        LoadResult added = addScene(file->name, file->text);
        errors.insert(errors.end(), added.errors.begin(), added.errors.end());
    }
    for (std::string& e : errors) diagnostics_.error(std::move(e));
    // Looked up again rather than taken from the load, which may have failed; the result is then
    // null.
    return findLoaded(name);
}

LoadResult Runtime::addScene(const std::string& file, const std::string& text) {
    LoadResult result;
    if (auto it = addedFiles_.find(file); it != addedFiles_.end()) {
        if (it->second != text) result.errors.push_back(file + ": already added with other contents");
        return result;
    }
    // Parsed into a library of its own, so a file that fails a check leaves added_ untouched by
    // its symbols.
    SceneLibrary fresh = library_.emptyOver();
    result = parseSceneFile(file, text, fresh);
    for (const auto& [name, symbol] : fresh.symbols()) {
        // A file that came from the source has already been handed out, so its own symbols are no
        // longer pending and do not clash with themselves.
        if (const Symbol* existing = findLoaded(name))
            result.errors.push_back(file + ": symbol '" + name + "' is already defined in " + existing->file);
        else if (const std::string* pending = source_ ? source_->pendingFileOf(name) : nullptr)
            result.errors.push_back(file + ": symbol '" + name + "' is already defined in " + *pending);
    }
    // Must precede validate, which checks placed symbols against what is loaded by then. Symbols
    // the file defines itself are skipped, as they are not in added_ yet.
    if (source_ && result.ok())  // what it places from the source comes first
        for (const auto& [name, symbol] : fresh.symbols())
            for (const Placement& p : symbol.children)
                if (!fresh.find(p.symbol)) findSymbol(p.symbol);
    fresh.validate(result.errors, {&library_, &added_});
    if (!result.ok()) return result;
    fresh.layout({&library_, &added_});
    std::vector<std::string> ignored;
    std::map<std::string, Symbol> symbols(fresh.symbols());
    added_.add(std::move(symbols), ignored);
    // Recorded only on success, so a rejected file can be tried again, even with other text.
    addedFiles_.emplace(file, text);
    return result;
}

std::shared_ptr<Clip> Runtime::create(const std::string& symbolName, std::string name) {
    const Symbol* symbol = findSymbol(symbolName);
    if (!symbol) {
        diagnostics_.error("create: no symbol '" + symbolName + "' in the scene data");
        // Callers get a clip of zero size instead of null, so they can go on placing and naming
        // it.
        return std::make_shared<Clip>(ClipInit{*this, *emptySymbol_, std::move(name)});
    }
    ClipInit init{*this, *symbol, std::move(name)};
    if (const SymbolRegistry::Factory* factory = symbols_.find(symbolName)) return (*factory)(init);
    return std::make_shared<Clip>(init);
}

std::shared_ptr<Clip> Runtime::instantiate(const Placement& p) {
    std::shared_ptr<Clip> c = create(p.symbol, p.name);
    if (p.x) c->x = *p.x;
    if (p.y) c->y = *p.y;
    // A placement that gives only one dimension keeps the clip's current value for the other.
    if (p.width || p.height) c->setSize(p.width.value_or(c->width()), p.height.value_or(c->height()));
    c->scaleX = p.scaleX;
    c->scaleY = p.scaleY;
    c->rotation = p.rotation;
    c->alpha = p.alpha;
    c->visible = p.visible;
    if (p.mouseEnabled) c->mouseEnabled = *p.mouseEnabled;
    if (p.startFrame) c->gotoAndStop(*p.startFrame);
    return c;
}

// --- turns and time ---------------------------------------------------------------------------------

void Runtime::endTurn() {
    // A nested turn only lowers the count; clips buried in it wait for the outermost one, whose
    // handlers may still hold pointers to them.
    if (--turnDepth_ > 0) return;
    // Destroying a clip may bury nothing new (it is already off the tree), but be safe with a loop.
    while (!graveyard_.empty()) {
        // Swapped out first, so a destructor that reaches graveyard_ does not change the vector
        // being cleared.
        std::vector<std::shared_ptr<Clip>> dead;
        dead.swap(graveyard_);
        dead.clear();
    }
    if (afterTurn_) {
        // With the depth raised, a turn started by the check cannot reach this point and call the
        // check again. Clips it removes are cleared just below.
        ++turnDepth_;  // what the check does is not a turn of its own
        afterTurn_();
        --turnDepth_;
        while (!graveyard_.empty()) graveyard_.clear();
    }
}

void Runtime::bury(std::shared_ptr<Clip> clip) {
    if (turnDepth_ > 0) graveyard_.push_back(std::move(clip));
    // Outside any turn (set-up code), the last reference simply goes when the caller lets it go.
}

TimerId Runtime::setTimeout(Millis delay, std::function<void()> fn, const Clip* owner) {
    return scheduler_.once(now_, delay, std::move(fn), owner);
}

TimerId Runtime::setInterval(Millis interval, std::function<void()> fn, const Clip* owner) {
    return scheduler_.repeat(now_, interval, std::move(fn), owner);
}

void Runtime::advance(Millis ms) { advanceTo(now_ + std::max<Millis>(ms, 0)); }

// Stops at each due time on the way, so a long jump runs the same instants as many short ones.
// Work due exactly at `time` is run; a time in the past moves nothing back.
void Runtime::advanceTo(Millis time) {
    for (;;) {
        Millis next = nextTick_;
        Millis due = 0;
        if (scheduler_.nextDue(due)) next = std::min(next, due);
        if (tweens_.nextEnd(due)) next = std::min(next, due);
        if (next > time) break;
        // An item may already be overdue; max keeps the clock from running backwards to meet it.
        step(std::max(next, now_));
    }
    // Covers the rest after the last due instant. Nothing is due in it, so only the tweens need
    // moving, still as a turn of their own.
    if (time > now_) {
        ++turnDepth_;
        now_ = time;
        tweens_.update(now_);
        endTurn();
    }
}

bool Runtime::nextDeadline(Millis& when) const {
    bool any = false;
    Millis due = 0;
    auto consider = [&](Millis t) {
        // The first candidate replaces whatever the caller left in `when`; later ones can only
        // lower it. With no candidate, `when` is not touched.
        when = any ? std::min(when, t) : t;
        any = true;
    };
    if (scheduler_.nextDue(due)) consider(due);
    if (tweens_.nextEnd(due)) consider(nextTick_);  // tweens move on display ticks
    bool enterFrame = std::any_of(stageListeners_.begin(), stageListeners_.end(),
                                  [](const StageListener& l) { return l.type == Event::EnterFrame; });
    if (!playing_.empty() || enterFrame) consider(nextTick_);
    return any;
}

void Runtime::step(Millis time) {
    // The whole instant is one turn, so a clip removed by a timer outlives the tweens and display
    // tick that follow.
    ++turnDepth_;
    now_ = time;
    scheduler_.runDue(now_);
    tweens_.update(now_);
    if (now_ >= nextTick_) {
        ++tickCount_;
        // Computed from the tick count, so rounding does not add up: at 30 frames a second the
        // ticks fall at 33, 66 and 100 ms, where adding 33 each time would give 99.
        nextTick_ = static_cast<Millis>((tickCount_ + 1) * 1000 /
                                        static_cast<std::uint64_t>(stageSettings().frameRate));
        displayTick();
    }
    endTurn();
}

void Runtime::displayTick() {
    // Frame scripts may start, stop or remove clips, which changes playing_ during the loop. The
    // copy keeps the iteration valid, the test below passes over clips stopped or removed
    // meanwhile, and a clip started now waits for the next tick.
    tickScratch_.assign(playing_.begin(), playing_.end());
    for (Clip* c : tickScratch_)
        if (c->onStage_ && c->playing_) c->advanceFrame();
    InputEvent event;
    event.type = Event::EnterFrame;
    event.stage = pointer_;
    event.target = stage_.get();
    dispatchStageListeners(event);
}

// Keeps playing_ holding exactly the clips that both play and are on the stage, once each. A clip
// off the stage just remembers its flag, and clipJoinedStage lists it later.
void Runtime::setPlaying(Clip& clip, bool playing) {
    clip.playing_ = playing;
    auto it = std::find(playing_.begin(), playing_.end(), &clip);
    bool listed = it != playing_.end();
    bool wanted = playing && clip.onStage_;
    if (wanted && !listed) playing_.push_back(&clip);
    if (!wanted && listed) playing_.erase(it);
}

void Runtime::clipJoinedStage(Clip& clip) {
    if (clip.playing_) setPlaying(clip, true);
}

// Takes the clip out of each list that holds it by raw pointer, which would dangle once it is
// destroyed. Its playing_ flag stays, so it resumes if it joins the stage again.
void Runtime::clipLeftStage(Clip& clip) {
    if (auto it = std::find(playing_.begin(), playing_.end(), &clip); it != playing_.end())
        playing_.erase(it);
    scheduler_.cancelOwnedBy(&clip);
    tweens_.cancelFor(&clip);
    removeStageListenersOf(&clip);
    if (drag_.clip == &clip) drag_ = {};
}

// --- stage listeners --------------------------------------------------------------------------------

void Runtime::addStageListener(Event type, std::string key, Clip* owner, Handler handler) {
    // Type, key and owner identify a listener; adding the same three again keeps the first handler
    // and drops the new one.
    if (hasStageListener(type, key, owner)) return;
    // The stage is stored as null, so passing the stage or null names the same listener here, in
    // removal and in lookup.
    Clip* listOwner = owner == stage_.get() ? nullptr : owner;
    stageListeners_.push_back(
        {type, std::move(key), listOwner, std::make_shared<Handler>(std::move(handler))});
}

void Runtime::removeStageListener(Event type, std::string_view key, const Clip* owner) {
    const Clip* listOwner = owner == stage_.get() ? nullptr : owner;
    std::erase_if(stageListeners_, [&](const StageListener& l) {
        return l.type == type && l.key == key && l.owner == listOwner;
    });
}

void Runtime::removeStageListenersOf(const Clip* owner) {
    // The stage's own listeners have a null owner and are left alone; they go only by type and
    // key.
    if (!owner || owner == stage_.get()) return;
    std::erase_if(stageListeners_, [&](const StageListener& l) { return l.owner == owner; });
}

bool Runtime::hasStageListener(Event type, std::string_view key, const Clip* owner) const {
    const Clip* listOwner = owner == stage_.get() ? nullptr : owner;
    return std::any_of(stageListeners_.begin(), stageListeners_.end(), [&](const StageListener& l) {
        return l.type == type && l.key == key && l.owner == listOwner;
    });
}

bool Runtime::stageListenerRegistered(const Handler* handler) const {
    return std::any_of(stageListeners_.begin(), stageListeners_.end(),
                       [&](const StageListener& l) { return l.handler.get() == handler; });
}

void Runtime::dispatchStageListeners(InputEvent& event) {
    // A nested dispatch (a handler that causes another) gets its own snapshot.
    std::vector<PendingCall> local;
    // The shared buffer is in use exactly when it is not empty, so an outer dispatch keeps its
    // entries while a nested one fills `local`.
    std::vector<PendingCall>& calls = listenerScratch_.empty() ? listenerScratch_ : local;
    std::size_t base = calls.size();
    for (const StageListener& l : stageListeners_)
        if (l.type == event.type) calls.push_back({l.owner, l.handler});
    for (std::size_t i = base; i < calls.size(); ++i) {
        // The snapshot's shared handler keeps a function alive while it runs, even if it removes
        // itself. It also keeps the address from being reused, so the pointer comparison in
        // stageListenerRegistered is reliable. Listeners added during the dispatch wait for the
        // next event.
        PendingCall call = calls[i];
        if (!stageListenerRegistered(call.handler.get())) continue;  // removed by an earlier listener
        event.currentTarget = call.owner ? call.owner : stage_.get();
        (*call.handler)(event);
    }
    calls.resize(base);
}

// --- input ------------------------------------------------------------------------------------------

Clip* Runtime::hitIn(Clip& clip, Point p) const {
    // `p` is in the clip's parent's coordinates; walking down, it is brought into each clip's own.
    if (!clip.visible) return nullptr;
    Point local = p;
    if (&clip != stage_.get()) {
        Transform t = clip.localTransform();
        // A clip scaled to nothing cannot be hit, nor can its children, and the division below
        // needs a non-zero scale.
        if (!t.invertible()) return nullptr;
        local = t.b == 0 && t.c == 0 ? Point{(p.x - t.tx) / t.a, (p.y - t.ty) / t.d} : t.inverse().apply(p);
    }
    // Later children lie on top, so the search runs backwards. Children come before the clip's own
    // area and may be hit outside it, or when the clip itself has the mouse disabled.
    for (std::size_t i = clip.children_.size(); i-- > 0;)
        if (Clip* hit = hitIn(*clip.children_[i], local)) return hit;
    if (&clip == stage_.get() || !clip.mouseEnabled || clip.width_ <= 0 || clip.height_ <= 0) return nullptr;
    return clip.ownRect().contains(local) ? &clip : nullptr;
}

Clip* Runtime::hitTest(Point stagePoint) const { return hitIn(*stage_, stagePoint); }

void Runtime::dispatch(Event type, Clip* target, Point stagePoint) {
    Clip* hit = target ? target : stage_.get();
    std::vector<std::shared_ptr<Clip>> chain;  // held, so a handler that removes a clip cannot free it
    // The path is fixed before any handler runs, so the event still reaches the old parents if a
    // handler moves or removes a clip. A miss starts at the stage.
    for (Clip* c = hit; c; c = c->parent_) chain.push_back(c->shared_from_this());
    InputEvent event;
    event.type = type;
    event.stage = stagePoint;
    event.target = hit;
    for (const auto& c : chain) {
        event.currentTarget = c.get();
        c->dispatchOwn(event);
    }
    dispatchStageListeners(event);
}

void Runtime::updateDrag(Point stagePoint) {
    Clip* c = drag_.clip;
    if (!c) return;
    // A clip's x and y are in its parent's coordinates, so the pointer is brought there before the
    // grab offset is taken off.
    Point local = c->parent_ ? c->parent_->globalToLocal(stagePoint) : stagePoint;
    double nx = local.x - drag_.grab.x, ny = local.y - drag_.grab.y;
    if (drag_.bounds) {
        // Bounds limit the clip's position, not its edges: with left 0 and width 200, an x of 230
        // becomes 200, however wide the clip is.
        nx = std::clamp(nx, drag_.bounds->left, drag_.bounds->right());
        ny = std::clamp(ny, drag_.bounds->top, drag_.bounds->bottom());
    }
    c->x = nx;
    c->y = ny;
}

void Runtime::startDrag(Clip& clip, bool lockCenter, std::optional<Rect> bounds) {
    Point local = clip.parent_ ? clip.parent_->globalToLocal(pointer_) : pointer_;
    drag_.clip = &clip;
    // Keeps the clip from jumping to the pointer: a clip at (100,50) grabbed at (110,55) stores
    // (10,5), and a pointer at (130,60) then puts it at (120,55). A zero offset puts its origin on
    // the pointer, at once through the call below.
    drag_.grab = lockCenter ? Point{} : Point{local.x - clip.x, local.y - clip.y};
    drag_.bounds = bounds;
    if (lockCenter) updateDrag(pointer_);
}

void Runtime::updateHover(Point stagePoint) {
    Clip* now = hitTest(stagePoint);
    std::shared_ptr<Clip> before = hoverTarget_.lock();
    if (before.get() == now) return;
    // Set before any handler runs, so a handler that moves the pointer compares against the new
    // target and does not send the same Out again.
    hoverTarget_ = now ? now->weak_from_this() : std::weak_ptr<Clip>();
    // A clip that has left the stage gets no Out event.
    if (before && before->onStage_) dispatch(Event::Out, before.get(), stagePoint);
    if (now) dispatch(Event::Over, now, stagePoint);
}

void Runtime::pointerDown(Point p) {
    turn([&] {
        pointer_ = p;
        pointerPressed_ = true;
        updateHover(p);
        // Tested afresh, since the hover handlers may have moved or removed clips.
        Clip* target = hitTest(p);
        pressTarget_ = target ? target->weak_from_this() : std::weak_ptr<Clip>();
        dispatch(Event::Down, target, p);
    });
}

void Runtime::pointerMove(Point p) {
    turn([&] {
        pointer_ = p;
        // The drag comes first, so the hit test sees the clip where it now is.
        updateDrag(p);
        dispatch(Event::Move, hitTest(p), p);
        updateHover(p);
    });
}

void Runtime::pointerUp(Point p) {
    turn([&] {
        pointer_ = p;
        updateDrag(p);
        Clip* target = hitTest(p);
        // Read and cleared before Up is sent, so a press made by a handler is not wiped. Click
        // needs the same clip under both press and release, still on the stage after the Up
        // handlers.
        std::shared_ptr<Clip> pressed = pressTarget_.lock();
        pressTarget_.reset();
        pointerPressed_ = false;
        dispatch(Event::Up, target, p);
        if (target && pressed.get() == target && target->onStage_) dispatch(Event::Click, target, p);
    });
}

void Runtime::keyDown(Key key, bool* defaultPrevented) {
    turn([&] {
        InputEvent event;
        event.type = Event::KeyDown;
        event.stage = pointer_;
        event.target = stage_.get();
        event.key = key;
        // Keys go to the stage listeners alone, with no hit test or bubbling. The flag is read
        // after all have run, so any one of them can cancel the default action.
        dispatchStageListeners(event);
        if (defaultPrevented) *defaultPrevented = event.defaultPrevented;
    });
}

}  // namespace engine
