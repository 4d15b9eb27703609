// Level 1's use rules and panels where they are easy to get wrong: a miss keeps the selection, container
// content takes its container's slot, the horse's steps only in order, the shape bin's key, what a
// panel's close puts back in the bar.
#include <gtest/gtest.h>

#include "shell/mainclass.h"
#include "tests/levels/level01/level1_fixture.h"

namespace levels::level01::test {
namespace {

// The miss and the hit are played on the same box in the same state: item 1 is tried first, then
// item 5, so the only thing that differs is the item held.
TEST_F(Level1Test, ATargetThatMatchesNoRuleKeepsTheSelection) {
    give(1);
    give(5);
    open(12);
    use(1, "bluePenBox");
    // A miss leaves item 1 held, with the glow still on both its icon and its slot, and the box
    // stays on frame 1.
    EXPECT_EQ(room().heldItem(), 1);
    EXPECT_TRUE(clip("inventory.obj1").glow.has_value());
    EXPECT_TRUE(clip("inventory.pos1").glow.has_value());
    EXPECT_FALSE(room().isSet("d2"));
    EXPECT_EQ(clip("bluePenBox").currentFrame(), 1);

    use(5, "bluePenBox");
    EXPECT_TRUE(room().isSet("d2"));
    EXPECT_EQ(clip("bluePenBox").currentFrame(), 3);
    EXPECT_FALSE(shown("inventory.obj5"));
    EXPECT_EQ(slotOf(5), 0);
    EXPECT_EQ(slotOf(1), 1);
    // Item 1's glow must be gone as well as that of the used item 5, because selecting item 5
    // moved the selection away from it.
    for (const char* glowing : {"inventory.obj1", "inventory.pos1", "inventory.pos2"})
        EXPECT_FALSE(clip(glowing).glow.has_value()) << glowing;
    // The box passes through frame 3 and rests on frame 4 within 200 ms; thing7 is taken from that
    // resting frame.
    advance(200);
    EXPECT_EQ(clip("bluePenBox").currentFrame(), 4);
    click("bluePenBox.thing7");
    EXPECT_TRUE(room().isSet("temp7"));
}

// One way of getting at an item held inside another. The container's panel is opened first, then a
// held item or a bare click reveals the content, and clicking the content sets the latch flag.
struct ContainerCase {
    const char* name;
    int container;
    std::vector<int> alsoHeld;
    int revealWith;  // the item that opens it up (0: a bare click), with its panel open
    std::string revealTarget;
    engine::Millis revealMs;  // until the content is offered
    std::string content;
    int contentItem;
    const char* latch;
};

// GoogleTest finds this by argument lookup and prints the row's name in a failure instead of the
// struct's raw bytes.
void PrintTo(const ContainerCase& c, std::ostream* os) { *os << c.name; }

class ContainerContent : public Level1Test, public ::testing::WithParamInterface<ContainerCase> {};

// Item 3 goes in before the container as a neighbour that must not move. In the teddy row item 9
// has to land in the slot item 8 had, while item 3 stays where it was.
TEST_P(ContainerContent, TakesItsContainersSlot) {
    const ContainerCase& c = GetParam();
    give(3);
    give(c.container);
    for (int item : c.alsoHeld) give(item);
    // Selecting a container opens its panel; 500 ms lets the slide finish before anything inside
    // is clicked.
    select(c.container);
    advance(500);
    if (c.revealWith != 0)
        use(c.revealWith, c.revealTarget);
    else
        click(c.revealTarget);
    advance(c.revealMs);
    // Read after the reveal, since an item used up there could shift the bar. A slot of 0 means
    // the container is not in the bar, and the assertion stops the test before "inventory.pos0" is
    // looked up.
    const int slot = slotOf(c.container);
    ASSERT_NE(slot, 0);
    const int before = slotOf(3);

    click(c.content);
    EXPECT_TRUE(room().isSet(c.latch));
    EXPECT_EQ(slotOf(c.contentItem), slot);
    EXPECT_EQ(slotOf(c.container), 0);
    EXPECT_FALSE(shown("inventory.obj" + std::to_string(c.container)));
    EXPECT_EQ(slotOf(3), before);
    const engine::Clip& slotClip = clip("inventory.pos" + std::to_string(slot));
    const engine::Clip& icon = clip("inventory.obj" + std::to_string(c.contentItem));
    EXPECT_EQ(icon.x, slotClip.x);
    EXPECT_EQ(icon.y, slotClip.y);

    // Closing the panel leaves the container out of the bar.
    click("panelMc" + std::to_string(c.container) + ".closeMc" + std::to_string(c.container));
    EXPECT_FALSE(shown("inventory.obj" + std::to_string(c.container)));
    EXPECT_EQ(slotOf(c.contentItem), slot);
}

// The teddy needs item 1 and 200 ms before its content is offered; the crayon book opens on a bare
// click with no wait. The final function turns each row's name into the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    Level1, ContainerContent,
    ::testing::Values(
        ContainerCase{"teddy", 8, {1}, 1, "panelMc8.teddy", 200, "panelMc8.teddy.thing9", 9, "n8"},
        ContainerCase{
            "crayonBook", 4, {}, 0, "panelMc4.redCryonsBook", 0, "panelMc4.redCryonsBook.thing11", 11, "n4"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Level1Test, TheHorseTakesItsThreeCrayonsOnlyInOrder) {
    for (int item : {6, 11, 13, 7}) give(item);
    // Before the rainbow book has been read the horse takes nothing.
    open(3);
    use(11, "horse");
    EXPECT_FALSE(room().isSet("d12"));
    // Reading it while the close-up shows changes nothing until the close-up is entered again.
    room().setFlag("d1");
    // The earlier miss left item 11 held, so this click offers it to the horse again, now with d1
    // set.
    click("horse");
    EXPECT_FALSE(room().isSet("d12"));
    // Goes back to the wall first, so this is a fresh entry to the close-up.
    open(3);

    // Items 13 and 7 are the second and third steps; before item 11 both are misses, and the horse
    // stays on frame 1.
    use(13, "horse");
    use(7, "horse");
    EXPECT_FALSE(room().isSet("d13"));
    EXPECT_FALSE(room().isSet("d14"));
    EXPECT_EQ(clip("horse").currentFrame(), 1);

    use(11, "horse");
    EXPECT_TRUE(room().isSet("d12"));
    advance(1000);
    EXPECT_EQ(clip("horse").currentFrame(), 11);
    use(7, "horse");
    EXPECT_FALSE(room().isSet("d14"));

    use(13, "horse");
    advance(1000);
    EXPECT_EQ(clip("horse").currentFrame(), 21);
    EXPECT_TRUE(room().isSet("d19"));
    EXPECT_FALSE(shown("horse.greenCryon"));

    // The last crayon takes the rainbow book with it.
    use(7, "horse");
    EXPECT_EQ(slotOf(7), 0);
    EXPECT_EQ(slotOf(6), 0);
    EXPECT_FALSE(shown("inventory.obj6"));
    advance(1000);
    EXPECT_EQ(clip("horse").currentFrame(), 33);
    EXPECT_TRUE(shown("horse.thing15"));

    // Leaving the close-up must not rewind the finished horse.
    back();
    EXPECT_EQ(clip("horse").currentFrame(), 33);
}

// The flags are set directly, without playing the two steps, so entering the close-up has to work
// out frame 21 and the missing crayon from them alone.
TEST_F(Level1Test, TheGreenCrayonStaysGoneOnLaterEntries) {
    for (const char* f : {"d1", "d12", "d13", "d19"}) room().setFlag(f);
    open(3);
    EXPECT_EQ(clip("horse").currentFrame(), 21);
    EXPECT_FALSE(shown("horse.greenCryon"));
}

struct ShapeOrder {
    const char* name;
    std::vector<std::pair<int, const char*>> shapes;
    engine::Millis between;
};

void PrintTo(const ShapeOrder& o, std::ostream* os) { *os << o.name; }

class ShapeBin : public Level1Test, public ::testing::WithParamInterface<ShapeOrder> {};

// The panel of item 2 holds the bin, and each of the four shapes goes into its own hole in the
// order the row gives.
TEST_P(ShapeBin, GivesItsKey300msAfterTheFourthShape) {
    for (int item : {2, 9, 14, 10, 15}) give(item);
    select(2);
    advance(500);
    const auto& shapes = GetParam().shapes;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        use(shapes[i].first, std::string("panelMc2.shapeBin.") + shapes[i].second);
        EXPECT_EQ(clip(std::string("panelMc2.shapeBin.") + shapes[i].second).currentFrame(), 2);
        // No wait follows the last shape, so the 299 ms and 1 ms below count from it: nothing at
        // 299, the key and the advert at 300.
        if (i + 1 < shapes.size()) advance(GetParam().between);
    }
    EXPECT_EQ(interstitials(), 0);
    advance(299);
    EXPECT_FALSE(room().isSet("d16"));
    EXPECT_EQ(clip("panelMc2.shapeBin").currentFrame(), 1);
    advance(1);
    EXPECT_TRUE(room().isSet("d16"));
    EXPECT_EQ(clip("panelMc2.shapeBin").currentFrame(), 3);
    EXPECT_EQ(interstitials(), 1);
    advance(1000);
    EXPECT_EQ(interstitials(), 1);

    // Noted while item 2 is still in the bar, because the key takes over this slot.
    const int slot = slotOf(2);
    click("panelMc2.shapeBin.thing16");
    EXPECT_EQ(slotOf(16), slot);
    click("panelMc2.closeMc2");
    EXPECT_FALSE(shown("inventory.obj2"));
    // The bar's own copy of the bin is updated on closing even though it stays hidden: frame 3,
    // with every hole filled.
    EXPECT_EQ(clip("inventory.obj2.thing2").currentFrame(), 3);
    for (const char* hole : {"circle", "pentagon", "triangle", "square"})
        EXPECT_EQ(clip(std::string("inventory.obj2.thing2.") + hole).currentFrame(), 2) << hole;
}

// The 400 ms pauses are longer than the 300 ms delay, so a delay started by an earlier shape would
// have run out before the fourth one.
INSTANTIATE_TEST_SUITE_P(
    Level1, ShapeBin,
    ::testing::Values(
        ShapeOrder{"inARush", {{9, "circle"}, {14, "pentagon"}, {10, "triangle"}, {15, "square"}}, 0},
        ShapeOrder{
            "slowlyBackwards", {{15, "square"}, {10, "triangle"}, {14, "pentagon"}, {9, "circle"}}, 400}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Level1Test, APanelSlidesInStaysAcrossViewsAndItsCloseShowsWhatItRevealed) {
    give(6);
    give(3);
    select(6);
    EXPECT_TRUE(root->ophide().visible);
    EXPECT_EQ(room().lookup("panelVar"), 1);
    // While its panel is open the icon is hidden, yet item 6 still counts as held.
    EXPECT_FALSE(shown("inventory.obj6"));
    EXPECT_EQ(room().heldItem(), 6);
    advance(500);
    EXPECT_DOUBLE_EQ(clip("panelMc6").x, 572.05);
    EXPECT_DOUBLE_EQ(clip("panelMc6").y, 370);

    // No blocker: the views and the bar stay live, and the panel stays open across them.
    open(9);
    EXPECT_DOUBLE_EQ(clip("panelMc6").x, 572.05);
    select(3);
    EXPECT_EQ(room().heldItem(), 3);

    click("panelMc6.book");
    EXPECT_TRUE(room().isSet("d1"));
    EXPECT_EQ(clip("panelMc6.book").currentFrame(), 2);
    click("panelMc6.closeMc6");
    EXPECT_FALSE(root->ophide().visible);
    EXPECT_EQ(room().lookup("panelVar"), 0);
    advance(500);
    // The panel has slid back to its parking place, and the icon returns on the frame the book was
    // left on in the panel.
    EXPECT_DOUBLE_EQ(clip("panelMc6").x, 418);
    EXPECT_DOUBLE_EQ(clip("panelMc6").y, 1213);
    EXPECT_TRUE(shown("inventory.obj6"));
    EXPECT_EQ(clip("inventory.obj6").currentFrame(), 2);
    EXPECT_FALSE(clip("inventory.obj3").glow.has_value());
}

TEST_F(Level1Test, APanelItemSelectedWhileAnotherPanelIsOpenIsOnlySelected) {
    give(6);
    give(4);
    select(6);
    select(4);
    EXPECT_EQ(room().heldItem(), 4);
    EXPECT_TRUE(shown("inventory.obj4"));
    advance(500);
    // 500 ms is enough for a slide, so a y still at the parked 1213 shows that panel 4 never
    // started one.
    EXPECT_DOUBLE_EQ(clip("panelMc4").y, 1213);
}

// Closing one panel also makes the icons of the other panel items visible, so what keeps untaken
// ones from being pressed is their position outside the stage.
TEST_F(Level1Test, IconsOfItemsNeverTakenStayOutOfReachWhenAPanelCloseShowsThem) {
    give(6);
    select(6);
    advance(500);
    click("panelMc6.closeMc6");
    const auto& stage = runtime().stageSettings();
    for (int n : {2, 4, 8}) {
        engine::Clip& icon = clip("inventory.obj" + std::to_string(n));
        EXPECT_TRUE(icon.shownOnStage()) << n;
        const engine::Point centre = centreOf(icon);
        EXPECT_TRUE(centre.x < 0 || centre.y < 0 || centre.x >= stage.width || centre.y >= stage.height)
            << "icon " << n << " at " << centre.x << "," << centre.y;
    }
}

}  // namespace
}  // namespace levels::level01::test
