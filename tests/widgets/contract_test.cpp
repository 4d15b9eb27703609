// The widget rows of the levels against the scene data, wherever a level keeps its symbols (its own scene
// file or the shared widgets.json): every class has one row, of a named family, placed in its own room,
// and every child its row addresses exists in its symbol.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/names.h"
#include "engine/scene.h"
#include "levels/levels.h"
#include "room/level_entry.h"
#include "widgets/row.h"

namespace widgets::test {
namespace {

// No default: a new family cannot be left without a name in these messages.
std::string_view familyName(Family f) {
    switch (f) {
        case Family::DialLock:
            return "DialLock";
        case Family::CountingDialLock:
            return "CountingDialLock";
        case Family::LatchingDialLock:
            return "LatchingDialLock";
        case Family::LetterKeypad:
            return "LetterKeypad";
        case Family::TimedReveal:
            return "TimedReveal";
        case Family::PressSequence:
            return "PressSequence";
        case Family::SwapTiles:
            return "SwapTiles";
        case Family::DragReorder:
            return "DragReorder";
        case Family::NeedleClock:
            return "NeedleClock";
        case Family::TimingPress:
            return "TimingPress";
        case Family::WordSearch:
            return "WordSearch";
        case Family::ClawMachine:
            return "ClawMachine";
    }
    return "?";
}

// The families whose rows give one target per control: a dial's frame, a tile's picture.
bool perControl(Family f) {
    return f == Family::DialLock || f == Family::CountingDialLock || f == Family::SwapTiles;
}

// Every scene file the game loads.
const engine::SceneLibrary& scenes() {
    static const engine::SceneLibrary* loaded = [] {
        auto* library = new engine::SceneLibrary;
        for (const std::string& e : engine::loadSceneDirectory(PLUMBROOK_SCENE_DIR, *library).errors)
            ADD_FAILURE() << e;
        return library;
    }();
    return *loaded;
}

// Whether `symbol` is placed anywhere below `from`, on any frame.
bool placedBelow(const engine::SceneLibrary& library, const std::string& from, const std::string& symbol,
                 std::set<std::string>& seen) {
    if (!seen.insert(from).second) return false;
    const engine::Symbol* s = library.find(from);
    if (!s) return false;
    for (const engine::Placement& p : s->children)
        if (p.symbol == symbol || placedBelow(library, p.symbol, symbol, seen)) return true;
    return false;
}

// The placed classes by name: the level whose folder gives the row, and the row.
struct Placed {
    int level;
    WidgetRow row;
};
std::map<std::string, Placed> placedClasses() {
    std::map<std::string, Placed> table;
    for (const levels::LevelWidgets& w : levels::builtInWidgets())
        for (WidgetRow& r : w.rows()) {
            const std::string name(r.name);
            const auto [at, added] = table.emplace(name, Placed{w.level, std::move(r)});
            EXPECT_TRUE(added) << name << ": a row in level " << w.level << " and in level "
                               << at->second.level;
        }
    return table;
}

TEST(PlacementTable, HoldsEveryClassOnceWithItsFamily) {
    const std::map<std::string, Placed> table = placedClasses();
    EXPECT_FALSE(table.empty());
    for (const auto& [name, placed] : table) {
        const WidgetRow& row = placed.row;
        SCOPED_TRACE(name + " (" + std::string(familyName(row.family)) + ")");
        EXPECT_NE(row.make, nullptr);
        if (perControl(row.family) && !row.targets.empty()) {  // a member of its own may keep none
            EXPECT_GT(row.controls.count, 0);
            EXPECT_EQ(row.targets.size(), static_cast<std::size_t>(row.controls.count))
                << "one target per dial or tile";
        }
        if (row.family == Family::PressSequence) {
            for (int key : row.targets) EXPECT_TRUE(key >= 1 && key <= row.controls.count) << "key " << key;
        }
    }
}

TEST(PlacementTable, EveryClassIsPlacedInTheRoomOfItsLevel) {
    for (const auto& [name, placed] : placedClasses()) {
        // Level 9 shows item 10's icon as a plain clip of four frames (see its scene file's note); the
        // class stands ready for the icon, played by its own tests.
        if (name == "sobj10") continue;
        std::set<std::string> seen;
        EXPECT_TRUE(placedBelow(scenes(), room::levelSymbol(placed.level), name, seen))
            << name << " (" << familyName(placed.row.family) << ") is a row of level " << placed.level
            << " but its room never places it";
    }
}

TEST(PlacementTable, ControlsAndTargetsFitTheSceneData) {
    const engine::SceneLibrary& library = scenes();
    auto childSymbol = [&](const engine::Symbol* s, std::string_view path) -> const engine::Symbol* {
        while (s) {
            auto dot = path.find('.');
            std::string_view part = path.substr(0, dot);
            const engine::Symbol* next = nullptr;
            for (const engine::Placement& p : s->children)
                if (p.name == part) next = library.find(p.symbol);
            s = next;
            if (dot == std::string_view::npos) break;
            path.remove_prefix(dot + 1);
        }
        return s;
    };
    for (const auto& [name, placed] : placedClasses()) {
        const WidgetRow& row = placed.row;
        const engine::Symbol* symbol = library.find(name);
        ASSERT_NE(symbol, nullptr) << name << ": no such symbol in any scene file";
        for (int k = 1; k <= row.controls.count; ++k) {
            std::string path(row.controls.container);
            if (!path.empty()) path += '.';
            path += engine::composeName(row.controls.prefix, k);
            const engine::Symbol* control = childSymbol(symbol, path);
            ASSERT_NE(control, nullptr) << name << ": no " << path;
            // Dials and tiles have as many frames as the row has positions, and every target is one.
            // Two members press buttons that turn dials standing elsewhere.
            const bool buttons = name == "puzzled5" || name == "puzzleewheel";
            if (row.positions > 0 && !buttons) {
                EXPECT_EQ(control->frames, row.positions) << name << "." << path;
                if (static_cast<std::size_t>(k) <= row.targets.size()) {
                    EXPECT_LE(row.targets[static_cast<std::size_t>(k - 1)], row.positions) << name;
                }
            }
        }
    }
}

}  // namespace
}  // namespace widgets::test
