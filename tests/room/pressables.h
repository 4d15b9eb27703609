// What a player meets in a room as it stands: every child they are meant to press lies on the stage, is
// hit by a press at its centre and says what it is; and whatever the room keeps out of sight (closed
// panels, items not in the bar's page, slots of other pages) lies wholly off the stage. Level tests run
// these checks along their walkthroughs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime.h"
#include "room/room.h"

namespace room::test {

// One line per pressable child that a press at its centre would miss, that lies off the stage or that
// has no caption. While the input blocker is up nothing is meant to be pressed; while a panel is open only
// the open panels and the bar are.
std::vector<std::string> unpressable(engine::Runtime& runtime, Room& room);
// One line per closed panel, waiting item or slot of another page that shows on the stage.
std::vector<std::string> notParked(engine::Runtime& runtime, Room& room);
// A test failure, headed by `where`, for each line of both.
void expectPressables(engine::Runtime& runtime, Room& room, const std::string& where);

// The stage as a rectangle of stage coordinates, and whether a clip lies wholly outside it.
engine::Rect stageRect(const engine::Runtime& runtime);
bool offStage(const engine::Runtime& runtime, const engine::Clip& clip);
// Whether the clip or a clip below it has a caption.
bool hasCaption(const engine::Clip& clip);
// The clip and every clip below it, parents first.
void walk(engine::Clip& clip, const std::function<void(engine::Clip&)>& fn);

}  // namespace room::test
