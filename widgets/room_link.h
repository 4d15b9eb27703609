// The room a widget reports to, looked up afresh at every step, and the few operations widgets use on it
// and on the root. The only place that knows the room's and the root's classes.
#pragma once

#include <string_view>
#include <vector>

#include "engine/clip.h"
#include "widgets/row.h"

namespace room {
class Room;
}

namespace widgets {

class RoomLink {
  public:
    // The room `widget` reports to now; empty when the widget is off the stage or no room runs.
    static RoomLink of(const engine::Clip& widget, Reach reach);

    explicit operator bool() const { return room_ != nullptr; }

    // Every operation on an empty link does nothing (reads give false or nothing).
    bool flag(std::string_view name) const;
    void setFlag(std::string_view name) const;
    void call(std::string_view operation) const;  // freefunN, moveinventory, move_inv
    void jump(std::string_view label) const;
    void childFrame(std::string_view path, int frame) const;
    std::vector<int> list(std::string_view name) const;
    // Makes `thing` one of the room's pick-ups, wired as the room's generation wires its things, and
    // hidden once its item is taken.
    void wirePickup(engine::Clip& thing) const;
    // Takes the item out of the bar while its slot still holds it, and closes the gap.
    void removeItem(int item) const;
    // The room itself, for a widget that must put something over all of it.
    engine::Clip* clip() const;

    // The steps on the room, in order.
    void perform(const std::vector<Step>& steps) const;

  private:
    explicit RoomLink(room::Room* room) : room_(room) {}
    room::Room* room_ = nullptr;
};

// The root's interstitial advert. It goes through the runtime rather than the widget's own place, so it
// still works in the step in which the widget's results have taken it off the screen.
void interAdFun(engine::Runtime& runtime);

}  // namespace widgets
