// Test-only rooms of every generation, their scene text generated from the generation's own member
// names, so that one set of tests can drive the inventory, paging, selection and start of each.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/symbols.h"
#include "room/generation.h"
#include "room/setup.h"

namespace room::test {

struct GenerationRoom {
    const Generation* gen;
    int level;
    const char* wall;  // the main view's label
};

inline constexpr int kGenerationRoomItems = 26;
inline constexpr int kGenerationRoomPanels = 3;

// G1 (level 1), G2 (2), G3 (3), G4 (4), G5 (levels 5 and 6, which page differently), G9 (9), G10 (10).
std::vector<GenerationRoom> generationRooms();
// A wall and one close-up "z1" (things 1 to 3 and the targets "target1" and "target2"), the bar with 30
// slots and kGenerationRoomItems items (item 5 stackable, counted in "stack5"), the arrows, covers,
// blockers and view-dependent buttons, under the generation's names; and the panels "panel1" to
// "panel3", parked below the stage, each with a close button "close" and a thing (thing 5 + p in panel
// p), which the declaration leaves to the tests that use them.
// The close-up also holds "prop", a clip of six frames with a button "btn", keys "key1" and "key2",
// tiles "t1" to "t3" (three frames each, starting on frames 1, 2 and 3) and a text "code_txt", all on
// every frame; a plain clip unless a test registers a declaration for its symbol (generationRoomProp).
std::string generationRoomJson(const GenerationRoom& room);
std::string generationRoomProp(const GenerationRoom& room);
RoomSetup generationRoomSetup(const GenerationRoom& room);
// `adjust`, where given, changes the declaration the room is built from.
void registerGenerationRoom(engine::SymbolRegistry& symbols, const GenerationRoom& room,
                            std::function<void(RoomSetup&)> adjust = {});
std::string describe(const GenerationRoom& room);
inline void PrintTo(const GenerationRoom& room, std::ostream* os) { *os << describe(room); }

}  // namespace room::test
