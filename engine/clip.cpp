/*
 * Moves clips through their timelines and through the tree. Frame changes go through arrive(),
 * which detaches placed children that do not span the new frame, creates those that newly do, and
 * then runs the frame script. Off the stage that script stays pending until attach() brings the
 * clip onto it. attach() and detach() keep child lists, parent pointers and stage state in step,
 * passing stage changes down through setOnStage(). Timers, tweens, stage listeners, the drag and
 * the disposal of detached clips belong to the shared Runtime.
 */
#include "engine/clip.h"

#include <algorithm>

#include "engine/runtime.h"

namespace engine {

Clip::Clip(const ClipInit& init) : runtime_(init.runtime), symbol_(&init.symbol), name_(init.name) {
    const Look& l = symbol_->look;
    width_ = l.width;
    height_ = l.height;
    hasText_ = l.textField;
    text_ = l.text;
    // A text field without a shape starts out not being a hit target.
    mouseEnabled = !(l.textField && l.shape == Shape::None);
    playing_ = symbol_->autoplay && symbol_->frames > 1;
    // Children of frame 1 are built here, each building its own in turn. No frame script runs yet,
    // so scripts can still be added before the clip reaches the stage.
    for (std::size_t i = 0; i < symbol_->children.size(); ++i)
        if (symbol_->children[i].spans(1)) createPlaced(static_cast<int>(i));
}

// The runtime knows owners by raw pointer, so everything registered for this clip must go before
// its memory does. Children can outlive it through other shared pointers, so their parent is
// cleared.
Clip::~Clip() {
    runtime_.scheduler_.cancelOwnedBy(this);
    runtime_.tweens_.cancelFor(this);
    runtime_.removeStageListenersOf(this);
    for (auto& c : children_) c->parent_ = nullptr;
}

std::string Clip::path() const {
    // A clip without a parent gives its own name, or its symbol's if that is empty. Below it the
    // root is left out: door in room on the stage gives "room.door".
    if (!parent_) return name_.empty() ? symbol_->name : name_;
    if (!parent_->parent_) return name_;  // children of the stage start the path
    return parent_->path() + "." + name_;
}

// --- tree -------------------------------------------------------------------------------------------

Clip& Clip::addChild(std::shared_ptr<Clip> child) {
    Clip& c = *child;
    std::size_t index = children_.size();
    // attach() first takes the child out of this same list, so the top position is one lower: with
    // three children it is 2.
    if (c.parent_ == this) index = children_.size() - 1;
    attach(std::move(child), index, true);
    return c;
}

void Clip::attach(std::shared_ptr<Clip> child, std::size_t index, bool runScripts) {
    // A clip under itself or under one of its own descendants would be its own ancestor: the tree would
    // loop, and every walk along it (path(), leaving the stage, hit testing) would never end.
    if (child.get() == this) {
        runtime_.diagnostics_.error(path() + ": a clip cannot be its own child");
        return;
    }
    for (const Clip* above = parent_; above; above = above->parent_) {
        if (above != child.get()) continue;
        // Builds the chain for the message from the bottom up. Adding a to c in the tree a.b.c
        // reports "a.b.c.a".
        std::string loop = name_;
        for (const Clip* c = parent_; c != above; c = c->parent_) loop = c->name_ + "." + loop;
        runtime_.diagnostics_.error(path() + ": a clip cannot be a child of its own descendant (" +
                                    child->name_ + "." + loop + "." + child->name_ + " would loop)");
        return;
    }
    bool wasOnStage = child->onStage_;
    if (child->parent_) {
        // A move edits the old list directly instead of calling detach(), so a clip going between
        // two parents on the stage neither leaves it nor gets buried.
        Clip* old = child->parent_;
        auto it = std::find(old->children_.begin(), old->children_.end(), child);
        if (it != old->children_.end()) old->children_.erase(it);
    }
    // The counter is shared by the whole runtime, so generated names do not repeat from one parent
    // to another.
    if (child->name_.empty()) child->name_ = "instance" + std::to_string(++runtime_.unnamedCount_);
    child->parent_ = this;
    Clip& c = *child;
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    // The index refers to the placing parent's symbol. Under another parent it would make arrive()
    // remove the clip by the wrong placement, so the clip becomes one added by code.
    if (c.placementIndex_ >= 0 && !c.placedBy(this)) c.placementIndex_ = -1;
    if (onStage_ != wasOnStage) c.setOnStage(onStage_);
    // Scripts come last, once the clip is linked and its subtree is on the stage. createPlaced()
    // turns them off because arrive() runs them after all new children exist.
    if (runScripts && onStage_) c.runPendingScripts();
}

// Compares addresses without following the pointer, so the placing parent may already be gone.
bool Clip::placedBy(const Clip* parent) const { return placementParent_ == parent; }

void Clip::detach(Clip& child) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) return;
    // The list may hold the last reference. This copy keeps the clip alive until the runtime takes
    // it over, so a clip can be removed while its own script or handler is running.
    std::shared_ptr<Clip> keep = *it;
    children_.erase(it);
    keep->parent_ = nullptr;
    if (keep->onStage_) keep->setOnStage(false);
    runtime_.bury(std::move(keep));
}

void Clip::removeChild(Clip& child) {
    if (child.parent_ != this) {
        runtime_.diagnostics_.error(path() + ": removeChild of '" + child.name() +
                                    "', which is not its child");
        return;
    }
    detach(child);
}

void Clip::removeFromParent() {
    if (parent_) parent_->detach(*this);
}

Clip* Clip::child(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

Clip* Clip::find(std::string_view path) const {
    const Clip* at = this;
    // Each part is looked up among direct children only: "a.b" finds a here, then b in a. One
    // missing part gives null.
    while (at) {
        auto dot = path.find('.');
        std::string_view part = path.substr(0, dot);
        at = at->child(part);
        if (dot == std::string_view::npos) return const_cast<Clip*>(at);
        path.remove_prefix(dot + 1);
    }
    return nullptr;
}

Clip* Clip::require(std::string_view path) const {
    Clip* c = find(path);
    if (!c) runtime_.diagnostics_.error(this->path() + ": no child '" + std::string(path) + "'");
    return c;
}

// On joining, a clip registers before its children but gets addedToStage() after them, so the hook
// finds them on the stage. On leaving, the children go first. The loops use indexes because a hook
// may change the child list.
void Clip::setOnStage(bool on) {
    onStage_ = on;
    if (on) {
        runtime_.clipJoinedStage(*this);
        for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->setOnStage(true);
        addedToStage();
    } else {
        for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->setOnStage(false);
        runtime_.clipLeftStage(*this);
        removedFromStage();
    }
}

void Clip::runPendingScripts() {
    // Children first, then the clip itself; a script may take clips off the stage as it goes.
    for (std::size_t i = 0; i < children_.size() && onStage_; ++i) {
        Clip* c = children_[i].get();
        if (c->pendingArrivalInTree()) c->runPendingScripts();
    }
    // A child's script may have taken this clip off the stage, in which case its own script stays
    // pending, or moved it to another frame, in which case arrive() has already run that one. The
    // flag is cleared before the call so that the script cannot start twice.
    if (!onStage_ || !pendingArrival_) return;
    pendingArrival_ = false;
    runFrameScript(currentFrame_);
}

// Searches the whole branch, since a clip whose script has run can still hold a child that waits.
bool Clip::pendingArrivalInTree() const {
    if (pendingArrival_) return true;
    for (const auto& c : children_)
        if (c->pendingArrivalInTree()) return true;
    return false;
}

// --- timeline ---------------------------------------------------------------------------------------

Clip* Clip::createPlaced(int placementIndex) {
    const Placement& p = symbol_->children[static_cast<std::size_t>(placementIndex)];
    std::shared_ptr<Clip> child = runtime_.instantiate(p);
    // Both fields are set before attach(), which resets the index of a clip whose placing parent
    // is not the new one.
    child->placementIndex_ = placementIndex;
    child->placementParent_ = this;
    // Keep the scene data's z-order: below the first child that a later placement (or code) put here.
    std::size_t index = children_.size();
    // With children from placements 0 and 3 and one added by code on top, placement 2 goes in at
    // index 1, just below 3.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        const Clip& c = *children_[i];
        if (c.placementIndex_ < 0 || c.placementIndex_ > placementIndex) {
            index = i;
            break;
        }
    }
    Clip* raw = child.get();
    attach(std::move(child), index, false);
    return raw;
}

void Clip::arrive(int frame) {
    int from = currentFrame_;
    currentFrame_ = frame;
    // Runs backwards because detach() erases from the list. Children added by code have index -1
    // and stay through every frame change.
    for (std::size_t i = children_.size(); i-- > 0;) {
        Clip& c = *children_[i];
        if (c.placementIndex_ >= 0 &&
            !symbol_->children[static_cast<std::size_t>(c.placementIndex_)].spans(frame))
            detach(c);
    }
    bool created = false;
    for (std::size_t i = 0; i < symbol_->children.size(); ++i) {
        const Placement& p = symbol_->children[i];
        // A child whose placement spans both frames is kept as it is, with its state. If code
        // removed it, it returns only when the timeline leaves the span and enters it again.
        if (p.spans(frame) && !p.spans(from)) {
            createPlaced(static_cast<int>(i));
            created = true;
        }
    }
    // Off the stage only the last frame's script will run: moving from 1 to 3 to 5 leaves just
    // that of 5 pending.
    if (!onStage_) {
        pendingArrival_ = true;
        return;
    }
    pendingArrival_ = false;
    if (created) {
        // A child's script may take this clip off the stage or send it to another frame. The
        // nested arrive() then does the rest, so both the loop and the script below stop for the
        // old frame.
        for (std::size_t i = 0; i < children_.size() && onStage_ && currentFrame_ == frame; ++i) {
            Clip* c = children_[i].get();
            if (c->pendingArrivalInTree()) c->runPendingScripts();
        }
    }
    if (onStage_ && currentFrame_ == frame) runFrameScript(frame);
}

void Clip::runFrameScript(int frame) {
    auto it = frameScripts_.find(frame);
    if (it == frameScripts_.end()) return;
    std::shared_ptr<std::function<void()>> script = it->second;  // the script may replace itself
    (*script)();
}

void Clip::advanceFrame() {
    if (symbol_->frames <= 1) return;
    // Wraps after the last frame: 1, 2, 3, 4, 1. Symbols with one frame return above, so their
    // script does not repeat on each tick.
    int next = currentFrame_ >= symbol_->frames ? 1 : currentFrame_ + 1;
    arrive(next);
}

bool Clip::checkFrame(int frame, const char* op) const {
    if (frame >= 1 && frame <= symbol_->frames) return true;
    runtime_.diagnostics_.error(path() + ": " + op + "(" + std::to_string(frame) + ") outside frames 1.." +
                                std::to_string(symbol_->frames) + " of '" + symbol_->name + "'");
    return false;
}

bool Clip::resolveLabel(const std::string& label, int& frame, const char* op) const {
    auto f = symbol_->frameOf(label);
    if (!f) {
        runtime_.diagnostics_.error(path() + ": " + op + "(\"" + label + "\"): '" + symbol_->name +
                                    "' has no such label");
        return false;
    }
    frame = *f;
    return true;
}

void Clip::play() { runtime_.setPlaying(*this, true); }
void Clip::stop() { runtime_.setPlaying(*this, false); }

void Clip::gotoAndStop(int frame) {
    // A bad frame is reported before anything changes, so the clip keeps its frame and goes on
    // playing or not as before.
    if (!checkFrame(frame, "gotoAndStop")) return;
    // Set before arriving, so a play() in the new frame's script has the last word. Going to the
    // current frame runs no script.
    runtime_.setPlaying(*this, false);
    if (frame != currentFrame_) arrive(frame);
}

void Clip::gotoAndStop(const std::string& label) {
    int frame = 0;
    if (resolveLabel(label, frame, "gotoAndStop")) gotoAndStop(frame);
}

void Clip::gotoAndPlay(int frame) {
    if (!checkFrame(frame, "gotoAndPlay")) return;
    // Likewise set first, so that a stop() in the frame's script holds.
    runtime_.setPlaying(*this, true);
    if (frame != currentFrame_) arrive(frame);
}

void Clip::gotoAndPlay(const std::string& label) {
    int frame = 0;
    if (resolveLabel(label, frame, "gotoAndPlay")) gotoAndPlay(frame);
}

void Clip::nextFrame() {
    runtime_.setPlaying(*this, false);
    // On the last frame this only stops the clip; unlike a display tick it does not wrap.
    if (currentFrame_ < symbol_->frames) arrive(currentFrame_ + 1);
}

void Clip::prevFrame() {
    runtime_.setPlaying(*this, false);
    if (currentFrame_ > 1) arrive(currentFrame_ - 1);
}

void Clip::addFrameScript(int frame, std::function<void()> script) {
    if (!checkFrame(frame, "addFrameScript")) return;
    // Storing does not run the script, even for the current frame, unless that frame's arrival is
    // still pending.
    frameScripts_[frame] = std::make_shared<std::function<void()>>(std::move(script));
}

void Clip::addFrameScript(const std::string& label, std::function<void()> script) {
    int frame = 0;
    if (resolveLabel(label, frame, "addFrameScript")) addFrameScript(frame, std::move(script));
}

// --- events -----------------------------------------------------------------------------------------

void Clip::on(Event type, std::string key, Handler handler) {
    // These two types are kept with the runtime's stage listeners, not in handlers_; off() and
    // hasHandler() make the same switch.
    if (type == Event::EnterFrame || type == Event::KeyDown) {
        onStage(type, std::move(key), std::move(handler));
        return;
    }
    // The first handler under a key stays. To replace it, call off() first.
    if (hasHandler(type, key)) return;
    handlers_.push_back({type, std::move(key), std::make_shared<Handler>(std::move(handler))});
}

void Clip::off(Event type, std::string_view key) {
    if (type == Event::EnterFrame || type == Event::KeyDown) {
        offStage(type, key);
        return;
    }
    std::erase_if(handlers_, [&](const HandlerEntry& h) { return h.type == type && h.key == key; });
}

bool Clip::hasHandler(Event type, std::string_view key) const {
    if (type == Event::EnterFrame || type == Event::KeyDown)
        return runtime_.hasStageListener(type, key, this);
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [&](const HandlerEntry& h) { return h.type == type && h.key == key; });
}

bool Clip::hasHandlers(Event type) const {
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [&](const HandlerEntry& h) { return h.type == type; });
}

void Clip::onStage(Event type, std::string key, Handler handler) {
    runtime_.addStageListener(type, std::move(key), this, std::move(handler));
}

void Clip::offStage(Event type, std::string_view key) { runtime_.removeStageListener(type, key, this); }

void Clip::dispatchOwn(InputEvent& event) {
    // Handlers may unwire themselves or others while they run: call a snapshot of what was wired.
    std::vector<std::shared_ptr<Handler>> wired;
    for (const HandlerEntry& h : handlers_)
        if (h.type == event.type) wired.push_back(h.handler);
    for (const auto& h : wired) {
        // Matching by pointer skips a handler that an earlier one removed. One removed and wired
        // again under the same key is a new object and waits for the next event.
        bool stillWired = std::any_of(handlers_.begin(), handlers_.end(),
                                      [&](const HandlerEntry& e) { return e.handler == h; });
        if (stillWired) (*h)(event);
    }
}

// --- time -------------------------------------------------------------------------------------------

TimerId Clip::after(Millis delay, std::function<void()> fn) {
    return runtime_.setTimeout(delay, std::move(fn), this);
}

TimerId Clip::every(Millis interval, std::function<void()> fn) {
    return runtime_.setInterval(interval, std::move(fn), this);
}

TweenId Clip::tween(TweenProp prop, double to, double seconds, std::function<void()> onComplete) {
    // Adding a half before truncating rounds to the nearest millisecond: 0.0296 seconds gives 30,
    // not 29.
    auto ms = static_cast<Millis>(seconds * 1000.0 + 0.5);
    return runtime_.tweens_.start(runtime_.now_, *this, prop, tweenProp(*this, prop), to, ms,
                                  std::move(onComplete));
}

// --- geometry ---------------------------------------------------------------------------------------

Transform Clip::stageTransform() const {
    Transform t = localTransform();
    // Works outwards from the clip: x 5 in a clip at 10 inside a parent at 100 becomes 15, then
    // 115.
    for (const Clip* p = parent_; p; p = p->parent_) t = t.then(p->localTransform());
    return t;
}

Point Clip::localToGlobal(Point p) const { return stageTransform().apply(p); }

Point Clip::globalToLocal(Point p) const {
    Transform t = stageTransform();
    // A scale of 0 cannot be undone, so the result is a default point; mouse() gets the same.
    if (!t.invertible()) return {};
    return t.inverse().apply(p);
}

namespace {
Rect boundsIn(const Clip& c, const Transform& t) {
    Rect r;
    // A clip without a size adds no rectangle of its own, but its children still count. A hidden
    // child is skipped with everything below it.
    if (c.width() > 0 && c.height() > 0) r = t.map(c.ownRect());
    for (const auto& child : c.children())
        if (child->visible) r = r.united(boundsIn(*child, child->localTransform().then(t)));
    return r;
}
}  // namespace

Rect Clip::stageBounds() const { return boundsIn(*this, stageTransform()); }

// Compares bounding rectangles, so two clips can touch here while their drawn shapes do not.
bool Clip::hitTestObject(const Clip& other) const { return stageBounds().intersects(other.stageBounds()); }

Point Clip::mouse() const { return globalToLocal(runtime_.pointer_); }

void Clip::startDrag(bool lockCenter, std::optional<Rect> bounds) {
    runtime_.startDrag(*this, lockCenter, bounds);
}

void Clip::stopDrag() {
    // The runtime holds one drag at a time, and a clip can end only its own.
    if (runtime_.drag_.clip == this) runtime_.drag_ = {};
}

bool Clip::dragging() const { return runtime_.drag_.clip == this; }

bool Clip::shownOnStage() const {
    if (!onStage_) return false;
    // Only the visible flags count: a clip with alpha 0 is still shown.
    for (const Clip* c = this; c; c = c->parent_)
        if (!c->visible) return false;
    return true;
}

}  // namespace engine
