// The level's road as a player walks it, step by step: each step needs what the steps before it gave,
// so a test can stop anywhere along it.
#include <functional>

#include "tests/levels/level02/level2_fixture.h"

namespace levels::level02::test {

// Runs the steps before the named one, in list order; an empty name matches no step and so runs
// the whole road. It expects a started level and leaves the room in whatever view the last step
// ended in.
void Level2Test::playUpTo(const std::string& until) {
    struct Step {
        const char* name;
        std::function<void()> run;
    };
    // An ASSERT inside one of these lambdas returns from that lambda only, which is why the loop
    // at the end looks for a fatal failure after each step.
    const std::vector<Step> road{
        {"stars",
         [&] {
             // Stars 1, 2 and 5 can be had from the start. Star 3 comes with the ship, 6 with the
             // drum and 4 with the radio, which makes the six that the star slots need.
             visit("s17");
             ASSERT_TRUE(tap("car_mc.car"));
             take("car_mc.star1");
             ASSERT_TRUE(tap("board_mc.board"));
             take("board_mc.star2");
             visit("s20");
             ASSERT_TRUE(tap("clock_mc.clock"));
             take("clock_mc.star5");
         }},
        {"card",
         [&] {
             visit("s2");
             take("object2");
             readPanel(2, 1);
         }},
        {"lockbox",
         [&] {
             visit("s20");
             solveLock("puzzle", "z", {1, 3, 2, 4});
             advance(500);
             take("puzzle.object12");
         }},
        {"keyhole",
         [&] {
             visit("s19");
             use(12, "keyhole_mc.keyhole");
             take("keyhole_mc.object13");
             readPanel(13, 2);
         }},
        {"chest",
         [&] {
             visit("s6");
             solveLock("puzzle2", "s", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
             advance(500);
             // The solved lock moves the room from s6 to s7 by itself, and object 7 is taken there
             // without another visit.
             ASSERT_EQ(view(), "s7");
             take("chest_mc.object7");
         }},
        {"ship",
         [&] {
             visit("s22");
             ASSERT_TRUE(tap("ship_mc.ship"));
             take("ship_mc.star3");
         }},
        {"cabinet",
         [&] {
             visit("s10");
             ASSERT_TRUE(tap("cover_mc.db"));
             visit("s21");
             take("object5");
         }},
        {"drum",
         [&] {
             visit("s1");
             // First of item 5's two uses. It stays in the bar until the second one, on the cover,
             // so both steps can rely on it.
             use(5, "drum_mc.drum");
             ASSERT_TRUE(tap("drum_mc.nife"));
             advance(300);
             take("drum_mc.star6");
         }},
        {"cover",
         [&] {
             visit("s10");
             use(5, "cover_mc.cover");
             // The back button stays hidden for these 600 ms, so the next step's visit() could not
             // leave any earlier.
             advance(600);
             take("cover_mc.object14");
         }},
        {"box",
         [&] {
             visit("s4");
             solveLock("puzzle1", "s", {1, 4, 6, 3, 2, 5});
             advance(500);
             ASSERT_EQ(view(), "s5");
             take("box_mc.object6");
         }},
        {"shelf",
         [&] {
             visit("s8");
             ASSERT_TRUE(tap("shelf.drawtwo.draw2"));
             take("shelf.drawtwo.object3");
             for (const char* toy : {"shelf.horse", "shelf.pencil", "shelf.diano"}) take(toy);
         }},
        {"first holes",
         [&] {
             visit("s9");
             // Items 6 and 7 come from the box and the chest. The other four holes need the blocks
             // behind the wheel, hence a separate step later.
             use(6, "shelf.h1.toyn1");
             use(7, "shelf.h2.toyn2");
         }},
        {"radio",
         [&] {
             visit("s16");
             use(3, "desk_mc.radio1.radio");
             advance(1000);
             take("desk_mc.radio1.star4");
         }},
        {"wheel",
         [&] {
             // Entering s3 counts as reading the note, without which the wheel does not open. Nine
             // taps then take z1 from frame 1 to 10.
             visit("s3");
             visit("s22");
             for (int taps = 0; taps < 9; ++taps) ASSERT_TRUE(tap("wheel_mc.z1"));
             for (const char* block :
                  {"wheel_mc.object8", "wheel_mc.object9", "wheel_mc.object10", "wheel_mc.object11"})
                 take(block);
         }},
        {"last holes",
         [&] {
             visit("s9");
             use(8, "shelf.h3.blue1");
             use(9, "shelf.h4.blue2");
             use(10, "shelf.h5.blue3");
             use(11, "shelf.h6.blue4");
             // The check of the holes falls due after 300 ms and moves the room to s8, where
             // object 4 lies.
             advance(300);
             ASSERT_EQ(view(), "s8");
             take("shelf.drawone.object4");
         }},
        {"paper",
         [&] {
             // Item 4 has to come first because its press opens the panel and drops an earlier
             // selection; item 14 works on the paper only when it is chosen while the panel is
             // open.
             select(4);
             use(14, "panel3_mc.cluepaper");
             take("panel3_mc.cluepaper.object15");
             ASSERT_TRUE(tap("panel3_mc.close3"));
             readPanel(15, 4);
         }},
        {"case",
         [&] {
             visit("s12");
             solveLock("puzzle3", "z", {5, 1, 9, 3});
             advance(500);
             ASSERT_EQ(view(), "s13");
         }},
        {"star slots",
         [&] {
             // There is no visit() here: the step relies on the one before it having ended in s13,
             // where this button is.
             ASSERT_TRUE(tap("hits13"));
             for (int k = 1; k <= 6; ++k)
                 use(1, "starpanel.star" + std::to_string(k) + ".str" + std::to_string(k));
             advance(300);
             ASSERT_EQ(view(), "s15");
             take("object16");
         }},
        {"door",
         [&] {
             visit("s18");
             use(16, "door_mc.drnum1");
         }},
    };
    // The name is checked before anything runs, since a misspelt one would otherwise play the road
    // to its end unnoticed.
    bool known = false;
    for (const Step& s : road) known = known || until == s.name;
    ASSERT_TRUE(known || until.empty()) << "no road step " << until;
    for (const Step& s : road) {
        // Compared before the step runs, so stopping at "cover" leaves the drum done and item 5
        // with one use to go.
        if (until == s.name) return;
        SCOPED_TRACE(s.name);
        s.run();
        if (HasFatalFailure()) return;
    }
}

}  // namespace levels::level02::test
