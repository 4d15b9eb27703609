/*
 * Checks a running room for controls a player sees but cannot press, and for parked things that
 * show. RoomParts answers where a clip belongs, such as a panel, the bar or another page, and both
 * checks use it to leave out clips that are rightly out of reach. Each check returns its problems
 * as text and changes nothing in the room; expectPressables turns them into test failures. Results
 * hold for the moment of the call, so a test has to call again after each move.
 */
#include "tests/room/pressables.h"

#include <gtest/gtest.h>

namespace room::test {

engine::Rect stageRect(const engine::Runtime& runtime) {
    const auto& s = runtime.stageSettings();
    return {0, 0, s.width, s.height};
}

// A clip that touches the stage with any part of its bounds is not off stage.
bool offStage(const engine::Runtime& runtime, const engine::Clip& c) {
    return !c.stageBounds().intersects(stageRect(runtime));
}

// The caption may sit on any descendant, so a button whose text is a child passes.
bool hasCaption(const engine::Clip& c) {
    if (!c.caption().empty()) return true;
    for (const auto& child : c.children())
        if (hasCaption(*child)) return true;
    return false;
}

// Visits a clip before its children, starting with the one passed in.
void walk(engine::Clip& c, const std::function<void(engine::Clip&)>& fn) {
    fn(c);
    for (const auto& child : c.children()) walk(*child, fn);
}

namespace {

// A clip counts as within itself. A null ancestor matches nothing, so a room without a bar needs
// no extra test by the caller.
bool within(const engine::Clip& c, const engine::Clip* ancestor) {
    for (const engine::Clip* p = &c; p; p = p->parent())
        if (p == ancestor) return true;
    return false;
}

// Sorts the clips of one room by their place and state. Panel clips are looked up once, at
// construction, so an object of this type should not be kept while the room rebuilds its clips.
class RoomParts {
  public:
    RoomParts(engine::Runtime& runtime, Room& room)
        : runtime_(runtime), room_(room), gen_(room.generation()) {
        // A panel named in the table but not found in the room is passed over.
        for (const Panel& p : room.setup().panels)
            if (engine::Clip* c = room.find(p.panel)) panels_.push_back(c);
    }

    bool offStage(const engine::Clip& c) const { return room::test::offStage(runtime_, c); }
    engine::Clip* bar() const { return room_.inventory().bar(); }
    bool inPanel(const engine::Clip& c) const {
        for (const engine::Clip* p : panels_)
            if (within(c, p)) return true;
        return false;
    }
    // Goes by position and not by the room's open flag: a panel is open here as soon as part of it
    // is on the stage.
    bool inOpenPanel(const engine::Clip& c) const {
        for (const engine::Clip* p : panels_)
            if (within(c, p) && !offStage(*p)) return true;
        return false;
    }
    // An item that waits for its pick-up, or sits in a slot of another page.
    bool waitingItem(const engine::Clip& c) const {
        // An item lying in a view has another parent and is still checked as a control.
        if (c.parent() != bar()) return false;
        auto n = gen_.item.parse(c.name());
        if (!n) return false;
        auto slot = room_.inventory().slotOf(*n);
        const int page = room_.inventory().page();
        // On page 1 the slots on show are 6 to 10, so an item in slot 5 or 11 is waiting, as is
        // one without a slot.
        return !slot || *slot <= 5 * page || *slot > 5 * page + 5;
    }
    bool slotOfOtherPage(const engine::Clip& c) const {
        if (c.parent() != bar()) return false;
        auto k = gen_.slot.parse(c.name());
        const int page = room_.inventory().page();
        // A name that is not a slot's gives no number and therefore false.
        return k && (*k <= 5 * page || *k > 5 * page + 5);
    }
    bool coveredArrow(const engine::Clip& c) const {
        auto shown = [this](std::string_view name) {
            engine::Clip* cover = room_.find(std::string(name));
            return cover && cover->shownOnStage();
        };
        if (c.name() == gen_.nextArrow) return shown(gen_.nextCover);
        if (c.name() == gen_.prevArrow) return shown(gen_.prevCover);
        return false;
    }
    // A closed panel that has not yet come to rest at its out position.
    bool panelSlidingOut() const {
        // While any panel is open the others are not looked at, so a slide out beneath it goes
        // unnoticed here.
        if (room_.panelOpen()) return false;
        const engine::Point out = room_.panelMotion().out;
        for (const engine::Clip* p : panels_)
            if (p->x != out.x || p->y != out.y) return true;
        return false;
    }
    // The room's input blocker is up, or something else covers the whole stage above all the room holds
    // (a widget's own blocker while it finishes).
    bool blocked() const {
        // An empty name means that the profile has no blocker, and the look-up is skipped.
        engine::Clip* b = gen_.blocker.empty() ? nullptr : room_.find(std::string(gen_.blocker));
        if (b && b->shownOnStage()) return true;
        if (room_.children().empty()) return false;
        // The last child is drawn on top. It blocks the room when it is shown, takes the mouse and
        // reaches all four edges of the stage.
        const engine::Clip& top = *room_.children().back();
        const engine::Rect stage = stageRect(runtime_), covered = top.stageBounds();
        return top.shownOnStage() && top.mouseEnabled && covered.left <= stage.left &&
               covered.top <= stage.top && covered.right() >= stage.right() &&
               covered.bottom() >= stage.bottom();
    }

  private:
    engine::Runtime& runtime_;
    Room& room_;
    const Generation& gen_;
    std::vector<engine::Clip*> panels_;
};

}  // namespace

// Presses the centre of every clip with a hand cursor, as a hit test and without sending an event,
// and reports those where something else would answer.
std::vector<std::string> unpressable(engine::Runtime& runtime, Room& room) {
    std::vector<std::string> problems;
    RoomParts parts(runtime, room);
    // Nothing in the room is meant to answer now, so going on would report sound controls.
    if (parts.blocked() || parts.panelSlidingOut()) return problems;
    const bool panelOpen = room.panelOpen();
    walk(room, [&](engine::Clip& c) {
        if (&c == &room || !c.handCursor || !c.shownOnStage()) return;
        if (parts.inPanel(c) && !parts.inOpenPanel(c)) return;
        // An open panel covers the view but leaves the bar usable, so controls in either of these
        // two are still checked.
        if (panelOpen && !parts.inOpenPanel(c) && !within(c, parts.bar())) return;
        if (parts.coveredArrow(c) || parts.waitingItem(c)) return;
        // A clip with a width of its own is tested at the centre of its own rectangle, carried
        // through its transform; one without falls back to the centre of its stage bounds.
        const engine::Point p =
            c.width() > 0 ? c.localToGlobal(c.ownRect().centre()) : c.stageBounds().centre();
        if (!stageRect(runtime).contains(p)) problems.push_back(c.path() + " lies off the stage");
        const engine::Clip* hit = runtime.hitTest(p);
        // A hit on a child counts, since the press still belongs to the control around it.
        if (!hit || !within(*hit, &c))
            problems.push_back("a press on " + c.path() + " hits " + (hit ? hit->path() : "nothing"));
        if (!hasCaption(c)) problems.push_back(c.path() + " has no caption");
    });
    return problems;
}

// Looks for bar items and slots of other pages, and for closed panels, that can be seen although
// they should be parked. A room without a bar gets an empty list, and its panels are not looked at
// either.
std::vector<std::string> notParked(engine::Runtime& runtime, Room& room) {
    std::vector<std::string> problems;
    RoomParts parts(runtime, room);
    if (!parts.bar()) return problems;
    for (const auto& child : parts.bar()->children())
        if ((parts.waitingItem(*child) || parts.slotOfOtherPage(*child)) && child->shownOnStage() &&
            !parts.offStage(*child))
            problems.push_back(child->path() + " shows on the stage");
    // A closed panel that has come to rest at its out position; one still sliding out is let be.
    const engine::Point out = room.panelMotion().out;
    if (!room.panelOpen())
        for (const Panel& p : room.setup().panels)
            if (engine::Clip* c = room.find(p.panel);
                c && c->x == out.x && c->y == out.y && !parts.offStage(*c))
                problems.push_back(c->path() + " is closed but shows on the stage");
    return problems;
}

// Reports without stopping the test; where tells the reader at which step of a longer walk the
// room was in this state.
void expectPressables(engine::Runtime& runtime, Room& room, const std::string& where) {
    for (const std::string& p : unpressable(runtime, room)) ADD_FAILURE() << where << ": " << p;
    for (const std::string& p : notParked(runtime, room)) ADD_FAILURE() << where << ": " << p;
}

}  // namespace room::test
