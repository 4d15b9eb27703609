// What a player could once lose the level by: checks that outlive their view, a star check that ran
// twice on stale slots, a cover that let the player leave mid-sequence, and a check's jump cutting a
// sequence short.
#include "tests/levels/level02/level2_fixture.h"

namespace levels::level02::test {
namespace {

TEST_F(Level2Test, TheToyCheckRunsAfterThePlayerLeftTheHoles) {
    startLevel();
    playUpTo("last holes");
    visit("s9");
    use(8, "shelf.h3.blue1");
    use(9, "shelf.h4.blue2");
    use(10, "shelf.h5.blue3");
    use(11, "shelf.h6.blue4");
    const int ads = interstitials();
    ASSERT_TRUE(tap("back_btn"));
    ASSERT_EQ(view(), "pg1");
    advance(300);
    EXPECT_EQ(flag("ph38"), 1);
    EXPECT_EQ(view(), "s8");
    EXPECT_EQ(interstitials(), ads + 1);
    EXPECT_EQ(frame("shelf.drawone"), 2);
}

TEST_F(Level2Test, TheStarCheckActsOnceWhenTheLastTwoSlotsFillWithin300Ms) {
    startLevel();
    playUpTo("star slots");
    ASSERT_TRUE(tap("hits13"));
    for (int k = 1; k <= 4; ++k) use(1, "starpanel.star" + std::to_string(k) + ".str" + std::to_string(k));
    advance(300);
    const int ads = interstitials();
    use(1, "starpanel.star5.str5");
    advance(150);
    use(1, "starpanel.star6.str6");
    advance(150);
    ASSERT_EQ(view(), "s15");
    EXPECT_TRUE(bar().empty());
    // The player takes item 16 before the second check is due: it must stay.
    take("object16");
    EXPECT_EQ(bar(), (std::vector<int>{16}));
    advance(200);
    EXPECT_EQ(bar(), (std::vector<int>{16}));
    EXPECT_TRUE(shown("inventory.obj16"));
    EXPECT_EQ(view(), "s15");
    EXPECT_EQ(interstitials(), ads + 1);
    EXPECT_EQ(flag("mi15"), 0);
}

TEST_F(Level2Test, TheStarCheckRunsAfterThePlayerLeftTheSlots) {
    startLevel();
    playUpTo("star slots");
    ASSERT_TRUE(tap("hits13"));
    for (int k = 1; k <= 6; ++k) use(1, "starpanel.star" + std::to_string(k) + ".str" + std::to_string(k));
    ASSERT_TRUE(tap("back_btn"));
    advance(300);
    EXPECT_EQ(view(), "s15");
    EXPECT_EQ(flag("ph37"), 1);
    EXPECT_TRUE(bar().empty());
}

TEST_F(Level2Test, TheCoversCopyKeepsThePlayerInItsViewUntilTheCoverIsOff) {
    startLevel();
    playUpTo("cover");
    const int ads = interstitials();
    visit("s19");
    use(5, "cover_mc.cover");
    EXPECT_FALSE(shown("back_btn"));
    EXPECT_FALSE(tap("back_btn"));
    advance(599);
    EXPECT_FALSE(shown("back_btn"));
    advance(1);
    EXPECT_TRUE(shown("back_btn"));
    EXPECT_EQ(flag("ph36"), 1);
    EXPECT_EQ(bar(), (std::vector<int>{1, 13, 7}));  // item 5 left with its second use
    take("cover_mc.object14");
    EXPECT_EQ(interstitials(), ads);  // the copy calls no advert
}

TEST_F(Level2Test, ACheckJumpingAwayDuringTheRadioStillLeavesStarFour) {
    startLevel();
    playUpTo("radio");
    visit("s16");
    use(3, "desk_mc.radio1.radio");
    ASSERT_EQ(frame("desk_mc.radio1"), 2);
    for (int k = 28; k <= 33; ++k) room().setFlag("ph" + std::to_string(k));
    room().toyfunhole();  // as the toy check does when it falls due now
    ASSERT_EQ(view(), "s8");
    EXPECT_EQ(flag("ph8"), 1);
    visit("s16");
    EXPECT_EQ(frame("desk_mc.radio1"), 4);
    take("desk_mc.radio1.star4");
}

}  // namespace
}  // namespace levels::level02::test
