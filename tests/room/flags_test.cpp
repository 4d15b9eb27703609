// Declared flags: a room reads and writes only the names it declared.
#include <gtest/gtest.h>

#include "engine/diagnostics.h"
#include "room/actions.h"
#include "room/level_flags.h"

namespace room {
namespace {

// Each test gets a fresh pair of members, so flags declared in one test are unknown in the next.
class FlagsTest : public ::testing::Test {
  protected:
    FlagsTest() {
        // This sink drops the text of a report. The tests read the reports back from errors(),
        // which fills whatever the sink does.
        diagnostics.setSink([](const std::string&) {});
    }
    engine::Diagnostics diagnostics;
    // Must stay below diagnostics: members are built in the order they are declared, and this one
    // is built with it.
    LevelFlags flags{diagnostics, "escLevel10"};
};

TEST_F(FlagsTest, DeclaredFlagsStartAtTheirValuesAndKeepWhatIsSet) {
    flags.declare(flagRange("n", 1, 3));
    flags.declare({"ggcout", 2});
    EXPECT_FALSE(flags.isSet("n2"));
    EXPECT_EQ(flags.value("ggcout"), 2);
    flags.set("n2");
    flags.set("ggcout", 5);
    EXPECT_TRUE(flags.isSet("n2"));
    EXPECT_EQ(flags.value("ggcout"), 5);
    flags.clear("n2");
    EXPECT_FALSE(flags.isSet("n2"));
    EXPECT_TRUE(diagnostics.errors().empty());
}

TEST_F(FlagsTest, AnUndeclaredNameIsReportedWithTheRoomAndTheName) {
    flags.declare({"use1"});
    EXPECT_FALSE(flags.isSet("use2"));
    flags.set("opendoor");
    // One report from the read and one from the write, in call order. It asserts because the lines
    // below index both entries.
    ASSERT_EQ(diagnostics.errors().size(), 2u);
    EXPECT_NE(diagnostics.errors()[0].find("escLevel10"), std::string::npos);
    EXPECT_NE(diagnostics.errors()[0].find("use2"), std::string::npos);
    EXPECT_NE(diagnostics.errors()[1].find("opendoor"), std::string::npos);
    EXPECT_EQ(flags.find("opendoor"), nullptr) << "nothing is made up on the way";
}

TEST_F(FlagsTest, DeclaringANameTwiceIsReported) {
    flags.declare({"ph1"});
    flags.declare({"ph1", 1});
    EXPECT_EQ(diagnostics.errors().size(), 1u);
    // The second declaration carries the value 1, but the first one stands.
    EXPECT_EQ(flags.value("ph1"), 0);
}

TEST_F(FlagsTest, AConditionNeedsAllOfOneListAndNoneOfTheOther) {
    flags.declare({{"use3"}, {"use4"}, {"opencolors"}});
    const Condition c = when({"use3", "use4"}, {"opencolors"});
    EXPECT_FALSE(c.holds(flags));
    flags.set("use3");
    flags.set("use4");
    EXPECT_TRUE(c.holds(flags));
    flags.set("opencolors");
    EXPECT_FALSE(c.holds(flags));
    // A condition with both lists empty holds whatever is set.
    EXPECT_TRUE(Condition{}.holds(flags));
}

}  // namespace
}  // namespace room
