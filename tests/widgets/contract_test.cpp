// The widget rows of the levels and of the placement table against the game's widget index and the scene
// data: every class is there once, with its family, and every child its row addresses exists in its symbol.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/names.h"
#include "engine/scene.h"
#include "widget_fixture.h"

namespace widgets::test {
namespace {

TEST(PlacementTable, HoldsEveryClassOnceWithItsFamily) {
    std::vector<WidgetRow> table = everyRow();
    std::map<Family, int> perFamily;
    std::set<std::string_view> names;
    for (const WidgetRow& r : table) {
        EXPECT_TRUE(names.insert(r.name).second) << r.name << " twice";
        EXPECT_NE(r.make, nullptr) << r.name;
        ++perFamily[r.family];
    }
    EXPECT_EQ(table.size(), 66u);
    const std::map<Family, int> expected{
        {Family::DialLock, 26},     {Family::CountingDialLock, 19}, {Family::SwapTiles, 5},
        {Family::PressSequence, 4}, {Family::TimingPress, 3},       {Family::LatchingDialLock, 2},
        {Family::NeedleClock, 2},   {Family::LetterKeypad, 1},      {Family::TimedReveal, 1},
        {Family::DragReorder, 1},   {Family::WordSearch, 1},        {Family::ClawMachine, 1}};
    EXPECT_EQ(perFamily, expected);
}

TEST(PlacementTable, ControlsAndTargetsFitTheSceneData) {
    engine::SceneLibrary library;
    engine::LoadResult r =
        engine::loadSceneFiles({std::string(PLUMBROOK_SCENE_DIR) + "/widgets.json"}, library);
    for (const std::string& e : r.errors) ADD_FAILURE() << e;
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
    for (const WidgetRow& row : everyRow()) {
        const engine::Symbol* symbol = library.find(std::string(row.name));
        ASSERT_NE(symbol, nullptr) << row.name;
        for (int k = 1; k <= row.controls.count; ++k) {
            std::string path(row.controls.container);
            if (!path.empty()) path += '.';
            path += engine::composeName(row.controls.prefix, k);
            const engine::Symbol* control = childSymbol(symbol, path);
            ASSERT_NE(control, nullptr) << row.name << ": no " << path;
            // Dials and tiles have as many frames as the row has positions, and every target is one.
            // Two members press buttons that turn dials standing elsewhere.
            const bool buttons = row.name == "puzzled5" || row.name == "puzzleewheel";
            if (row.positions > 0 && !buttons) {
                EXPECT_EQ(control->frames, row.positions) << row.name << "." << path;
                if (static_cast<std::size_t>(k) <= row.targets.size()) {
                    EXPECT_LE(row.targets[static_cast<std::size_t>(k - 1)], row.positions) << row.name;
                }
            }
        }
    }
}

}  // namespace
}  // namespace widgets::test
