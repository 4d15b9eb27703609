// What level 12's views rebuild at every entry: where several flags touch one prop the later line wins,
// a jump hidden once what lies behind it is done stays hidden at every later entry, and the jumps to the
// radio and the door panel never hide.
#include "tests/levels/level12/level12_fixture.h"

namespace levels::level12::test {
namespace {

using Level12Restores = Level12Test;

// The baseline for the tests below: with no flag given, nothing has moved a prop on or hidden a
// jump, so a later frame or a missing jump there comes from the flags that test gives.
TEST_F(Level12Restores, AFreshRoomShowsEveryJumpAndEveryPropOnItsFirstFrame) {
    start();
    // Read where the start leaves the room, before any view is visited.
    for (const char* prop : {"tv", "radio", "scinarry", "keycups", "coffeecups", "woodcups", "remotecups",
                             "rader", "bookstand", "escapeway"})
        EXPECT_EQ(frame(prop), 1) << prop;
    // "s22" stands twice because it holds two jumps.
    const std::pair<const char*, const char*> jumps[] = {
        {"s3", "hita1"},  {"s7", "hita2"},  {"s9", "hita3"},  {"s11", "hita4"}, {"s13", "hita5"},
        {"s15", "hita6"}, {"s17", "hita7"}, {"s22", "hita8"}, {"s22", "hita9"}};
    for (auto [label, jump] : jumps) {
        visit(label);
        EXPECT_TRUE(shown(jump)) << jump;
    }
}

TEST_F(Level12Restores, TheLaterFlagWinsOnAPropThatSeveralFlagsTouch) {
    struct Case {
        std::vector<std::string> flags;
        const char* label;
        const char* prop;
        int frame;
    };
    // Rows for one prop build on each other: "tv" stands on 2 with "use5", on 3 once "ph17" joins
    // it and on 4 with "openscinary" as well, though the earlier flags are still set. Repeating a
    // row under another label checks that this view rebuilds the prop too.
    const Case cases[] = {
        {{"use5"}, "s1", "tv", 2},
        {{"use5", "ph17"}, "s1", "tv", 3},
        {{"use5", "ph17", "openscinary"}, "s1", "tv", 4},
        {{"use5", "ph17", "openscinary"}, "bg1", "tv", 4},
        {{"ph1"}, "s2", "bookstand", 2},
        {{"ph1", "ph2", "ph3"}, "s2", "bookstand", 4},
        {{"ph1", "ph2", "ph3"}, "bg1", "bookstand", 4},
        {{"use1", "opennature"}, "s3", "scinarry", 3},
        {{"use1", "opennature"}, "bg1", "scinarry", 3},
        {{"use1", "opennature"}, "s22", "scinarry", 3},
        {{"use2", "ph5", "ph6"}, "s9", "radio.button", 3},
        {{"use2", "ph5", "ph6", "ph7", "ph8"}, "s11", "radio.button", 5},
        {{"use7"}, "s21", "escapeway", 4},
        {{"use7", "ph22"}, "s21", "escapeway", 9},
        {{"use7", "ph22"}, "bg1", "escapeway", 9},
        {{"use7", "ph22", "use8"}, "bg1", "escapeway", 13},
        {{"ph49", "ph50"}, "s21", "rader", 3},
    };
    for (const Case& c : cases) {
        // The level starts again for each row, so a frame is judged on that row's flags alone.
        start();
        given(c.flags);
        // The second entry must land on the same frame: a restore sets the prop's place and does
        // not move it on from where it stood.
        for (int entry = 0; entry < 2; ++entry) {
            visit("s19");  // so that every case enters its view
            visit(c.label);
            EXPECT_EQ(frame(c.prop), c.frame) << c.prop << " in " << c.label << ", entry " << entry + 1;
        }
    }
}

TEST_F(Level12Restores, AJumpHiddenOnceItsLockIsDoneStaysHiddenAtEveryEntry) {
    struct Case {
        std::vector<std::string> flags;
        const char* label;
        const char* jump;
        const char* prop;
        int frame;
    };
    const Case cases[] = {
        {{"use1"}, "s3", "hita1", "scinarry", 2},          {{"opennumber"}, "s7", "hita2", "keycups", 2},
        {{"openlevel"}, "s11", "hita4", "coffeecups", 2},  {{"opencoffee"}, "s13", "hita5", "woodcups", 2},
        {{"opencolors"}, "s15", "hita6", "remotecups", 2}, {{"ph49", "ph50"}, "s17", "hita7", "rader", 3},
    };
    start();
    for (int entry = 0; entry < 3; ++entry)
        for (const Case& c : cases) {
            // The level started only once, so flags pile up: "s3" is first entered with "use1"
            // alone, but from the second round on with the flags of all six rows. No row's jump or
            // prop may be disturbed by another row's flags.
            if (entry == 0) given(c.flags);
            visit(c.label);
            EXPECT_FALSE(shown(c.jump)) << c.jump << ", entry " << entry + 1;
            EXPECT_EQ(frame(c.prop), c.frame) << c.prop;
        }
}

TEST_F(Level12Restores, TheJumpsToTheRadioAndTheDoorPanelNeverHide) {
    start();
    // Includes "ph9", set when the signal has run out, and the "ph49" and "ph50" that hide "hita7"
    // in "s17".
    given({"use2", "ph5", "ph6", "ph7", "ph8", "ph9", "openlevel", "use7", "ph22", "n14", "ph49", "ph50"});
    for (int entry = 0; entry < 2; ++entry) {
        visit("s9");
        EXPECT_TRUE(shown("hita3"));
        visit("s22");
        EXPECT_TRUE(shown("hita8"));
        EXPECT_TRUE(shown("hita9"));
    }
}

// The wall and the door show the jade box of the corner table until it is taken there.
TEST_F(Level12Restores, TheJadeBoxLeavesEveryViewThatShowsIt) {
    start();
    // "s19" comes last so that the room stands at the corner table when the box is taken below.
    for (const char* label : {"bg1", "s22", "s19"}) {
        visit(label);
        EXPECT_TRUE(shown("object11")) << label;
    }
    take("object11");
    for (const char* label : {"bg1", "s22", "s19"}) {
        visit(label);
        EXPECT_FALSE(shown("object11")) << label;
    }
}

}  // namespace
}  // namespace levels::level12::test
