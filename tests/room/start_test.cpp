// The room's start where it is delayed: the bar is ready from the first entry, and a panel opened before
// the start keeps its covers, as a sequence begun before it keeps its blocker.
#include <gtest/gtest.h>

#include "shell/shell.h"
#include "tests/room/adjusted_room.h"

namespace room::test {
namespace {

class DelayedStartTest : public AdjustedRoomTest {
  protected:
    // Into the room of `level`, before its delayed start has run.
    void enterBeforeTheStart(int level, const std::function<void(RoomSetup&)>& adjust = {}) {
        ASSERT_NO_FATAL_FAILURE(loadGenerationRoom(level, adjust));
        enterLevel(level);
        ASSERT_FALSE(room().started());
    }
};

TEST_F(DelayedStartTest, WhatIsTakenBeforeTheStartStaysInTheBar) {
    for (int level : {4, 5}) {
        SCOPED_TRACE("level " + std::to_string(level));
        enterBeforeTheStart(level);
        for (std::string_view cover : gen().hideEveryStart)  // as art that starts without them
            if (!cover.empty()) clip(std::string(cover)).visible = false;
        toCloseUp();
        ASSERT_TRUE(tap(thing(1)));
        EXPECT_EQ(room().inventory().slotOf(1), 1);
        advance(200);
        ASSERT_TRUE(room().started());
        EXPECT_EQ(room().inventory().slotOf(1), 1);
        EXPECT_TRUE(tap(itemPath(1)));
        EXPECT_EQ(room().heldItem(), 1);
    }
}

TEST_F(DelayedStartTest, APanelOpenedBeforeTheStartKeepsItsBlockerAndTheRootsCover) {
    enterBeforeTheStart(4,
                        [](RoomSetup& s) { s.panels = {{.item = 8, .panel = "panel1", .close = "close"}}; });
    room().storeItem(8);
    ASSERT_TRUE(tap(itemPath(8)));
    ASSERT_TRUE(room().panelOpen());
    advance(200);
    ASSERT_TRUE(room().started());
    EXPECT_TRUE(clip(std::string(gen().panelBlocker)).visible);
    EXPECT_TRUE(root->ophide().visible);
}

// A press in the same instant as the wall's entry may begin a sequence under the blocker, which lowers
// it at its own end: the delayed start leaves it up. One raised before the entry it still takes down.
TEST_F(DelayedStartTest, ABlockerRaisedSinceTheWallsEntryStaysUpThroughTheStart) {
    for (int level : {5, 6}) {
        SCOPED_TRACE("level " + std::to_string(level));
        enterBeforeTheStart(level);
        const std::string blocker(gen().blocker);
        room().showBlocker(true);
        advance(200);
        ASSERT_TRUE(room().started());
        EXPECT_TRUE(clip(blocker).visible) << "at the first start";
        room().showBlocker(false);
        toCloseUp();
        room().gotoView("bg1");
        room().showBlocker(true);
        advance(200);
        EXPECT_TRUE(clip(blocker).visible) << "at a later start";
        toCloseUp();
        room().gotoView("bg1");
        advance(200);
        EXPECT_FALSE(clip(blocker).visible) << "raised before the entry";
    }
}

// The level host's start check names what is missing rather than only that no room runs.
TEST_F(DelayedStartTest, ALevelWithoutARoomSaysWhy) {
    ASSERT_NO_FATAL_FAILURE(loadGenerationRoom(4));
    ASSERT_NO_FATAL_FAILURE(GameTest::start());
    const struct {
        int level;
        const char* why;
    } cases[] = {
        {4, "the level host has not made it"},
        {5, "the scene data holds no symbol escLevel5"},
        {shell::kFirstDownloadedLevel, "the level host downloads the rest"},
    };
    for (const auto& c : cases)
        EXPECT_NE(whyNoRoom(c.level).find(c.why), std::string::npos) << whyNoRoom(c.level);
}

}  // namespace
}  // namespace room::test
