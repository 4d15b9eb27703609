// What holds for every built level, whichever folder it comes from: its declaration has its folder's
// number, its tables and clips name only what its room declares and its scene data holds, every clip
// class has its symbol, and at its start every view offers only what a player can press and keeps out
// of sight what it parks.
#include <gtest/gtest.h>

#include <set>

#include "engine/scene.h"
#include "levels/levels.h"
#include "room/name_check.h"
#include "tests/levels/level_fixture.h"
#include "tests/room/pressables.h"
#include "widgets/register.h"

namespace levels::test {
namespace {

std::vector<std::size_t> everyLevel() {
    std::vector<std::size_t> indices(builtInLevels().size());
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = i;
    return indices;
}

const room::LevelEntry& entryAt(std::size_t i) { return builtInLevels().at(i); }

class BuiltLevel : public ::testing::TestWithParam<std::size_t> {
  protected:
    const room::LevelEntry& entry() const { return entryAt(GetParam()); }
    static const engine::SceneLibrary& library() {
        static const engine::SceneLibrary* loaded = [] {
            auto* l = new engine::SceneLibrary;
            engine::LoadResult r = engine::loadSceneFiles(sceneFiles(), *l);
            EXPECT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors.front());
            return l;
        }();
        return *loaded;
    }
};

// The level list numbers each entry by its folder; the declaration's own number is what the room reports
// (its walkthrough link), so the two must agree.
TEST_P(BuiltLevel, DeclaresTheNumberOfItsFolder) {
    EXPECT_EQ(entry().declaration().level, entry().number) << entry().symbol();
}

TEST_P(BuiltLevel, TablesAndClipsMatchTheDeclarationsAndTheScene) {
    const std::vector<room::NamedProp> clips =
        entry().clips ? entry().clips() : std::vector<room::NamedProp>{};
    for (const std::string& problem :
         room::checkNames(*entry().generation, entry().declaration(), entry().symbol(), clips, library(),
                          levels::widgetNamesOf(entry().number)))
        ADD_FAILURE() << problem;
}

TEST_P(BuiltLevel, EveryClassItRegistersHasItsSymbol) {
    engine::SymbolRegistry registry;
    room::registerLevel(registry, entry());
    for (const auto& [name, factory] : registry.all()) EXPECT_NE(library().find(name), nullptr) << name;
}

// The game registers a room's clip classes when the room is first made, so whatever the room holds (all
// it places, and every symbol of its own scene file with what that places) must have the class it had
// with every level registered: from the room's own registration, never another level's.
TEST_P(BuiltLevel, ItsOwnRegistrationGivesEverythingItHoldsItsClass) {
    engine::SymbolRegistry everyLevel, thisLevel;
    for (const room::LevelEntry& e : builtInLevels()) room::registerLevel(everyLevel, e);
    for (const LevelWidgets& w : builtInWidgets()) widgets::registerRows(everyLevel, w.rows());
    room::registerLevel(thisLevel, entry());
    widgets::registerRows(thisLevel, widgetRowsOf(entry().number));

    const engine::Symbol* roomSymbol = library().find(entry().symbol());
    ASSERT_NE(roomSymbol, nullptr);
    std::vector<const engine::Symbol*> pending{roomSymbol};
    for (const auto& [name, s] : library().symbols())
        if (s.file == roomSymbol->file) pending.push_back(&s);
    std::set<std::string> held;
    while (!pending.empty()) {
        const engine::Symbol* s = pending.back();
        pending.pop_back();
        if (!held.insert(s->name).second) continue;
        for (const engine::Placement& p : s->children)
            if (const engine::Symbol* child = library().find(p.symbol)) pending.push_back(child);
    }
    for (const std::string& name : held)
        EXPECT_EQ(thisLevel.contains(name), everyLevel.contains(name)) << name;
}

// A cover lies over a page arrow while there is no page to go to: it reads as that arrow greyed, its glyph
// or nothing, never as words.
TEST_P(BuiltLevel, ItsPageArrowCoversShowAnArrowOrNothing) {
    const std::set<std::string> arrows{"\u25c0", "\u25b6", "\u25b2", "\u25bc"};
    const engine::Symbol* roomSymbol = library().find(entry().symbol());
    ASSERT_NE(roomSymbol, nullptr);
    const room::Generation& g = *entry().generation;
    for (const engine::Placement& p : roomSymbol->children) {
        if (p.name != g.nextCover && p.name != g.prevCover) continue;
        const engine::Symbol* cover = library().find(p.symbol);
        ASSERT_NE(cover, nullptr) << p.symbol;
        std::vector<std::string> captions{cover->look.caption};
        for (const auto& [frame, caption] : cover->look.captions) captions.push_back(caption);
        for (const std::string& c : captions)
            EXPECT_TRUE(c.empty() || arrows.contains(c))
                << p.name << " (" << p.symbol << ") reads \"" << c << "\"";
    }
}

class BuiltLevelAtItsStart : public LevelTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(BuiltLevelAtItsStart, EveryViewOffersOnlyWhatCanBePressedAndParksTheRest) {
    bootGame();
    startLevel(entryAt(GetParam()).number);
    for (const room::View& v : room().setup().views) {
        room().gotoView(v.label);
        advance(300);  // the widgets' controls are wired by then
        for (const std::string& p : room::test::unpressable(runtime(), room()))
            ADD_FAILURE() << v.label << ": " << p;
        for (const std::string& p : room::test::notParked(runtime(), room()))
            ADD_FAILURE() << v.label << ": " << p;
    }
}

std::string levelName(const ::testing::TestParamInfo<std::size_t>& info) {
    return entryAt(info.param).symbol();
}

INSTANTIATE_TEST_SUITE_P(Levels, BuiltLevel, ::testing::ValuesIn(everyLevel()), levelName);
INSTANTIATE_TEST_SUITE_P(Levels, BuiltLevelAtItsStart, ::testing::ValuesIn(everyLevel()), levelName);

}  // namespace
}  // namespace levels::test
