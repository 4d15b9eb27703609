/*
 * Works out what a player can do in the room and words each move as a script line. movesFrom lists
 * the wait, the presses and the back key; pressAndFindDrags makes one of those presses for real
 * and compares the stage's move listeners before and after it to find drags. Both name a clip
 * through pressLine.
 */
#include "app/explore/moves.h"

#include <cmath>
#include <set>
#include <utility>

#include "app/explore/room_state.h"
#include "app/soak/event_stream.h"

namespace app::explore {

using engine::Clip;

namespace {

bool isWithin(const Clip* c, const Clip& ancestor) {
    for (; c; c = c->parent())
        if (&ancestor == c) return true;
    return false;
}

// The shortest tail of the clip's path that names it alone among the shown clips, as a walkthrough
// would write it; a press at its point when no name does.
std::string pressLine(const player::Player& player, Clip& clip) {
    const std::string path = clip.path();
    // For "room.door.knob" this tries "knob", then "door.knob", then the whole path.
    for (std::size_t from = path.rfind('.');; from = path.rfind('.', from - 1)) {
        const std::string tail = from == std::string::npos ? path : path.substr(from + 1);
        const auto shown = player.shownClips(tail);
        if (shown.size() == 1 && shown.front() == &clip) return "tap " + tail;
        // A dot at place 0 must stop the loop too, as from - 1 would wrap round and search from
        // the end again.
        if (from == std::string::npos || from == 0) break;
    }
    return "press " + soak::pointText(player.pressPoint(clip)) + "  # " + path;
}

std::set<const Clip*> stageMoveListeners(engine::Runtime& runtime, const Clip& room) {
    std::set<const Clip*> found;
    runtime.forEachStageListener([&](engine::Event type, const Clip* owner) {
        if (type == engine::Event::Move && isWithin(owner, room)) found.insert(owner);
    });
    return found;
}

}  // namespace

std::vector<Move> movesFrom(HeadlessGame& game, const player::Player& player) {
    std::vector<Move> moves;
    Clip* room = game.room();
    if (!room) return moves;
    if (auto next = nextRoomEvent(game))
        moves.push_back({"wait " + std::to_string(*next - game.runtime().now()), nullptr});
    for (Clip* c : player.pressable(*room)) moves.push_back({pressLine(player, *c), c});
    moves.push_back({"key back", nullptr});
    return moves;
}

std::vector<std::string> pressAndFindDrags(HeadlessGame& game, const player::Player& player, Clip& clip) {
    engine::Runtime& runtime = game.runtime();
    Clip* room = game.room();
    const engine::Point p = player.pressPoint(clip);
    const auto before = stageMoveListeners(runtime, *room);
    const std::string name = pressLine(player, clip);  // as the road will find it, before the press
    runtime.pointerMove(p);
    runtime.pointerDown(p);
    std::vector<std::string> drags;
    // After a press that changed the room, the old room pointer must not be used, and no drags are
    // looked for.
    if (game.room() == room) {
        const engine::StageSettings& stage = runtime.stageSettings();
        // Holds the rounded stage points already used, beginning with the press point, so that two
        // clips whose points round alike give one drag.
        std::set<std::pair<long, long>> seen{{std::lround(p.x), std::lround(p.y)}};
        for (const Clip* listener : stageMoveListeners(runtime, *room)) {
            // Listeners from before the press are not its doing. A drag line needs the clip's
            // name, which only a "tap " line has; substr(4) below takes it from there.
            if (before.count(listener) || name.rfind("tap ", 0) != 0) continue;
            std::vector<const Clip*> stack{listener};
            while (!stack.empty()) {
                const Clip* c = stack.back();
                stack.pop_back();
                for (auto it = c->children().rbegin(); it != c->children().rend(); ++it)
                    stack.push_back(it->get());
                // Dragging onto the listener itself, or onto the pressed clip or a part of it, is
                // not tried.
                if (c == listener || isWithin(c, clip) || !c->shownOnStage()) continue;
                const engine::Point to = player.pressPoint(*c);
                if (to.x < 0 || to.y < 0 || to.x >= stage.width || to.y >= stage.height) continue;
                const std::pair<long, long> at{std::lround(to.x), std::lround(to.y)};
                if (!seen.insert(at).second) continue;
                drags.push_back("drag " + name.substr(4) + " " + std::to_string(at.first) + " " +
                                std::to_string(at.second));
            }
        }
    }
    runtime.pointerUp(p);
    return drags;
}

}  // namespace app::explore
