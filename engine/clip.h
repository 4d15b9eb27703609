// One node of the display tree: display properties, a timeline of frames with labels and frame scripts,
// children placed by the scene data or added by code, event handlers, timers and geometry.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events.h"
#include "engine/geometry.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "engine/tweens.h"

namespace engine {

class Runtime;

struct Glow {
    std::uint32_t color = 0xFFFFFF;
    double alpha = 1;  // kept as given (the art sometimes gives more than 1); clamped only when drawn
    double blurX = 0;
    double blurY = 0;
    double strength = 1;
    int quality = 1;
    bool operator==(const Glow&) const = default;
};

// What a clip class's constructor receives and passes on to Clip.
struct ClipInit {
    Runtime& runtime;
    const Symbol& symbol;
    std::string name;
};

class Clip : public std::enable_shared_from_this<Clip> {
  public:
    explicit Clip(const ClipInit& init);
    virtual ~Clip();
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    Runtime& runtime() const { return runtime_; }
    const Symbol& symbol() const { return *symbol_; }

    // --- identity and tree --------------------------------------------------------------------------
    const std::string& name() const { return name_; }
    Clip* parent() const { return parent_; }
    std::string path() const;  // dotted instance names from below the stage, for messages
    bool onStage() const { return onStage_; }
    const std::vector<std::shared_ptr<Clip>>& children() const { return children_; }

    // Adds on top; a child of another parent is moved. Returns the child.
    Clip& addChild(std::shared_ptr<Clip> child);
    // Takes a child out of the tree; it is destroyed once the current event, timer or script returns.
    void removeChild(Clip& child);
    void removeFromParent();
    // The first child of that instance name, or null.
    Clip* child(std::string_view name) const;
    // A dotted path of instance names below this clip ("panel1_mc.boxx"), or null.
    Clip* find(std::string_view path) const;
    // Like find, but a missing clip is reported as an error naming this clip and the path.
    Clip* require(std::string_view path) const;

    // --- display properties -------------------------------------------------------------------------
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    bool handCursor = false;   // "button mode": the pointer shows a hand over it
    bool mouseEnabled = true;  // takes part in hit testing as a target
    std::optional<Glow> glow;
    void setPosition(double px, double py) {
        x = px;
        y = py;
    }

    const Look& look() const { return symbol_->look; }
    double width() const { return width_; }
    double height() const { return height_; }
    void setSize(double w, double h) {
        width_ = w;
        height_ = h;
    }
    Rect ownRect() const { return {look().originX, look().originY, width_, height_}; }
    const std::string& caption() const { return look().captionAt(currentFrame_); }

    // Text field (present when the scene data gives the symbol one, or once text is set).
    bool hasText() const { return hasText_; }
    const std::string& text() const { return text_; }
    void setText(std::string text) {
        text_ = std::move(text);
        hasText_ = true;
    }
    void appendText(std::string_view more) {
        text_ += more;
        hasText_ = true;
    }

    // --- timeline -----------------------------------------------------------------------------------
    int currentFrame() const { return currentFrame_; }
    int totalFrames() const { return symbol_->frames; }
    std::string currentLabel() const { return symbol_->labelAt(currentFrame_); }
    bool isPlaying() const { return playing_; }
    void play();
    void stop();
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void nextFrame();
    void prevFrame();
    // The script runs each time the clip arrives at the frame from another frame, or is created on it.
    // One script per frame: adding another replaces it.
    void addFrameScript(int frame, std::function<void()> script);
    void addFrameScript(const std::string& label, std::function<void()> script);
    std::optional<int> frameOf(const std::string& label) const { return symbol_->frameOf(label); }

    // --- events -------------------------------------------------------------------------------------
    // Registers a handler under a key; registering the same event and key again changes nothing.
    void on(Event type, std::string key, Handler handler);
    template <class F>
    requires(std::invocable<F&> && !std::invocable<F&, InputEvent&>) void on(Event type, std::string key,
                                                                             F fn) {
        on(type, std::move(key), Handler([fn = std::move(fn)](InputEvent&) mutable { fn(); }));
    }
    void off(Event type, std::string_view key);
    bool hasHandler(Event type, std::string_view key) const;
    bool hasHandlers(Event type) const;
    // Listens on the whole stage (pointer moves and releases anywhere, keys, the display tick); the
    // listener belongs to this clip and is removed when it leaves the tree.
    void onStage(Event type, std::string key, Handler handler);
    template <class F>
    requires(std::invocable<F&> && !std::invocable<F&, InputEvent&>) void onStage(Event type, std::string key,
                                                                                  F fn) {
        onStage(type, std::move(key), Handler([fn = std::move(fn)](InputEvent&) mutable { fn(); }));
    }
    void offStage(Event type, std::string_view key);
    // Runs this clip's own handlers of that type (no bubbling); used by the runtime's dispatch.
    void dispatchOwn(InputEvent& event);

    // --- time ---------------------------------------------------------------------------------------
    // Timers and tweens started through a clip belong to it and are dropped when it leaves the tree.
    TimerId after(Millis delay, std::function<void()> fn);
    TimerId every(Millis interval, std::function<void()> fn);
    TweenId tween(TweenProp prop, double to, double seconds, std::function<void()> onComplete = {});

    // --- geometry -----------------------------------------------------------------------------------
    Transform localTransform() const { return Transform::of(x, y, scaleX, scaleY, rotation); }
    Transform stageTransform() const;
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;
    // The bounds of the clip and its shown children in stage coordinates; the clip's own visibility
    // does not matter, so a hidden clip still has bounds.
    Rect stageBounds() const;
    bool hitTestObject(const Clip& other) const;
    // The pointer's position in this clip's coordinates.
    Point mouse() const;
    // Follow the pointer until stopDrag; `lockCenter` puts the clip's origin under the pointer.
    void startDrag(bool lockCenter = false, std::optional<Rect> bounds = std::nullopt);
    void stopDrag();
    bool dragging() const;
    // Shown on screen: this clip and every ancestor visible, and on the stage.
    bool shownOnStage() const;

  protected:
    // Called by the runtime when the clip joins or leaves the stage tree.
    virtual void addedToStage() {}
    virtual void removedFromStage() {}

  private:
    friend class Runtime;

    struct HandlerEntry {
        Event type;
        std::string key;
        std::shared_ptr<Handler> handler;
    };

    void arrive(int frame);  // moves the timeline to `frame`, rebuilds children, then runs scripts
    void advanceFrame();     // one display tick of a playing clip
    Clip* createPlaced(int placementIndex);
    void attach(std::shared_ptr<Clip> child, std::size_t index, bool runScripts);
    void detach(Clip& child);
    void setOnStage(bool on);
    void runPendingScripts();
    bool pendingArrivalInTree() const;
    bool placedBy(const Clip* parent) const;
    void runFrameScript(int frame);
    bool resolveLabel(const std::string& label, int& frame, const char* op) const;
    bool checkFrame(int frame, const char* op) const;

    Runtime& runtime_;
    const Symbol* symbol_;
    std::string name_;
    Clip* parent_ = nullptr;
    std::vector<std::shared_ptr<Clip>> children_;
    int placementIndex_ = -1;  // which placement of the parent made it, -1 when added by code
    const Clip* placementParent_ = nullptr;
    bool onStage_ = false;
    bool pendingArrival_ = true;  // the creation frame's script has yet to run
    double width_ = 0, height_ = 0;
    bool hasText_ = false;
    std::string text_;
    int currentFrame_ = 1;
    bool playing_ = false;
    std::map<int, std::shared_ptr<std::function<void()>>> frameScripts_;
    std::vector<HandlerEntry> handlers_;
};

}  // namespace engine
