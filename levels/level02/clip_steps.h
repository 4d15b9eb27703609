// The steps that level 2's scene clips share beyond the framework's kinds: a use target that tests the
// room's held flag of its item itself, a star offered to the room's star pick-up, a consume request, and
// a delay that belongs to the room rather than to the clip.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "room/behaviours.h"
#include "room/room.h"

namespace levels::level02 {

// On arriving at `frame`: `target` gets the hand cursor and a press-down that, while `gate` holds, unwires
// the target and runs the steps; otherwise the press does nothing and the selection stays.
room::Behaviour heldUse(int frame, std::string target, std::function<bool(const room::Room&)> gate,
                        std::vector<room::Action> then, room::NameUse uses = {});
// The usual gate: the room's held flag of the item the target takes.
room::Behaviour heldUse(int frame, std::string target, std::string heldFlag, std::vector<room::Action> then);

// On arriving at `frame`: the child `starK` is offered to the room's starfun, hidden once star K is taken.
room::Behaviour starOffer(int frame, std::string star);

// Raises a consume request and has the room carry it out.
std::vector<room::Action> consume(std::string request);

// `ms` later the steps run on the room, whatever view it shows by then.
room::Action onRoomAfter(engine::Millis ms, std::vector<room::Action> then);

}  // namespace levels::level02
