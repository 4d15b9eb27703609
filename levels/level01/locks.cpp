/*
 * Declares the two dial locks as data and runs both through the same code. Each dial's button
 * calls turnDial, which turns that dial, compares all dials with the solution and only then reads
 * the gate.
 */
#include "levels/level01/locks.h"

#include "shell/mainclass.h"

namespace levels::level01 {

using namespace room;

DialLock starLock() {
    // Gated by the poster of "zs10": before it has been seen no position opens the light.
    return {"starLightPuzFunc", "starLight", "star", 5, {4, 1, 3}, when({"d20"}, {"d4"}), "d4", 2};
}

DialLock cupboardLock() {
    return {"cupboardPasswordFn", "cupboard", "n", 10, {3, 2, 6, 5, 4}, unless("d8"), "d8", 2};
}

// The action is a custom function, so `uses` spells out the flags and clips it touches: every
// dial, because one click reads them all.
std::vector<Button> dialButtons(const DialLock& lock) {
    std::vector<Button> buttons;
    for (int k = 1; k <= static_cast<int>(lock.solution.size()); ++k) {
        NameUse uses;
        uses.flags.insert(lock.gate.all.begin(), lock.gate.all.end());
        uses.flags.insert(lock.gate.none.begin(), lock.gate.none.end());
        uses.flags.insert(lock.sets);
        uses.paths.insert({Scope::Room, lock.holder});
        for (int d = 1; d <= static_cast<int>(lock.solution.size()); ++d)
            uses.paths.insert({Scope::Room, lock.holder + "." + lock.dial + std::to_string(d)});
        // The lambda holds its own copy of the lock, so the button may outlive the argument.
        buttons.push_back(
            {.child = lock.holder + "." + lock.dial + std::to_string(k),
             .key = lock.key,
             .gate = {},
             .then = {custom([lock, k](ActionContext& c) { turnDial(c.room, lock, k); }, uses)}});
    }
    return buttons;
}

void turnDial(Room& room, const DialLock& lock, int dial) {
    engine::Clip* holder = room.require(lock.holder);
    if (!holder) return;
    engine::Clip* turned = holder->require(lock.dial + std::to_string(dial));
    if (!turned) return;
    const int f = turned->currentFrame();
    // The dial turns whether or not the gate holds; with 5 positions, frame 5 goes back to 1.
    turned->gotoAndStop(f >= lock.positions ? 1 : f + 1);

    // Dial names count from 1, the solution from 0: star1 must show 4, star2 1 and star3 3.
    for (std::size_t k = 0; k < lock.solution.size(); ++k) {
        engine::Clip* d = holder->find(lock.dial + std::to_string(k + 1));
        if (!d || d->currentFrame() != lock.solution[k]) return;
    }
    if (!lock.gate.holds(room.flags())) return;
    // This flag is also in the gate's `none` list, so later clicks stop at the check above.
    room.setFlag(lock.sets);
    if (shell::Mainclass* root = room.root()) root->interAdFun();
    holder->gotoAndStop(lock.openFrame);
}

}  // namespace levels::level01
