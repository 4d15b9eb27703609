// Level 1's two locks built into the room: the star light's three stars and the cupboard's five wheels.
// Each click turns one dial on by a position; a lock opens once every dial shows its position while its
// gate holds, then calls the interstitial and sends its prop on.
#pragma once

#include <string>
#include <vector>

#include "room/actions.h"
#include "room/room.h"
#include "room/setup.h"

namespace levels::level01 {

struct DialLock {
    std::string key;            // the room's handler of a click on a dial
    std::string holder;         // the prop that holds the dials, and opens
    std::string dial;           // dial k is the holder's child dial + k
    int positions;              // frames 1 .. positions, wrapping to 1
    std::vector<int> solution;  // the frame dial k must show
    room::Condition gate;       // read at every click
    std::string sets;           // the unlock flag
    int openFrame;              // where the holder goes once open
};

DialLock starLock();
DialLock cupboardLock();

// The view's buttons, one per dial, each turning its dial through the room's handler.
std::vector<room::Button> dialButtons(const DialLock& lock);
// One click on dial `dial` of the lock.
void turnDial(room::Room& room, const DialLock& lock, int dial);

}  // namespace levels::level01
