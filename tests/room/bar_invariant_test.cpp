// The soak checks of the bar allow the gaps a room's removals leave where its declaration says so, and
// still report everything else.
#include <gtest/gtest.h>

#include "app/soak/checks.h"
#include "tests/room/adjusted_room.h"

namespace room::test {
namespace {

class BarInvariantTest : public AdjustedRoomTest {
  protected:
    app::soak::Faults check() {
        app::soak::Faults faults;
        app::soak::checkInventory(room(), faults);
        return faults;
    }
    // Items 1 and 2 in slots 1 and 3 of the bar, slot 2 empty.
    void leaveAGapAtSlotTwo() {
        Inventory& bar = room().inventory();
        bar.place(1, *bar.findFreeSlot());
        bar.place(3, *bar.findFreeSlot());
        bar.place(2, *bar.findFreeSlot());
        bar.freeSlotOf(3);
    }
};

TEST_F(BarInvariantTest, AGapIsReportedUnlessTheRoomKeepsGaps) {
    for (int level : {3, 10})
        for (bool keeps : {false, true}) {
            SCOPED_TRACE(std::string(keeps ? "keeps gaps" : "closes them") + " in level " +
                         std::to_string(level));
            start(level, [keeps](RoomSetup& s) { s.barKeepsGaps = keeps; });
            leaveAGapAtSlotTwo();
            EXPECT_EQ(check().size(), keeps ? 0u : 1u);
            room().inventory().place(4, 5);  // still a fault: an empty slot that names an item
            EXPECT_EQ(check().size(), keeps ? 1u : 2u);
        }
}

}  // namespace
}  // namespace room::test
