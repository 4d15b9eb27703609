// Timing presses: presses that count only inside a running animation's window, for the dog's five
// steps, the three rings and the pairs of bands.
#include <string>

#include "widget_fixture.h"

namespace widgets::test {
namespace {

class TimingPress : public WidgetTest {
  protected:
    // Lets display frames pass until the clip shows a frame from `first` to `last`.
    void waitFor(const std::string& path, int first, int last) {
        for (int i = 0; i < 400; ++i) {
            const int f = frame(path);
            if (f >= first && f <= last) return;
            advance(runtime->tickInterval());
        }
        ADD_FAILURE() << path << " never reached frames " << first << " to " << last;
    }
};

class StepWindows : public TimingPress {
  protected:
    void show() {
        openLevel(10);
        enter("s7");
        turn([&] { clip("catpuz").gotoAndStop(2); });  // the cat prop with item 10 on it
        advance(300);
    }
    const std::string dog = "catpuz.puzzlemovedog";
};

TEST_F(StepWindows, FivePressesEachInItsWindowSolveTheDog) {
    show();
    struct Step {
        int first, last;
        const char* mark;
    };
    const Step steps[] = {{14, 33, "c1"}, {122, 138, "c5"}, {96, 110, "c4"}, {41, 58, "c2"}, {69, 83, "c3"}};
    int done = 0;
    for (const Step& s : steps) {
        waitFor(dog + ".a1", s.first, s.last);
        tap(dog + ".button");
        ++done;
        if (done < 5) {
            EXPECT_EQ(frame(dog + ".s1"), done + 1);
            EXPECT_TRUE(clip(dog + ".a1.t." + s.mark).glow.has_value());
            EXPECT_EQ(adverts(), 0);
        }
    }
    EXPECT_TRUE(flag("openanimals"));
    EXPECT_EQ(frame("catpuz"), 3);
    EXPECT_EQ(adverts(), 1) << "made through the root after the results took the widget away";
}

TEST_F(StepWindows, APressInAnotherStepsWindowOrBeforeTheWiringCountsNothing) {
    openLevel(10);
    enter("s7");
    turn([&] { clip("catpuz").gotoAndStop(2); });
    tap(dog + ".button");  // not wired for 300 ms
    advance(300);
    waitFor(dog + ".a1", 41, 58);  // step 4's window while step 1 is due
    tap(dog + ".button");
    EXPECT_EQ(frame(dog + ".s1"), 1);
    waitFor(dog + ".a1", 14, 33);
    tap(dog + ".button");
    EXPECT_EQ(frame(dog + ".s1"), 2);
}

class Rings : public TimingPress {
  protected:
    void show() {
        openLevel(13);
        giveItem(8);
        enter("w_puzzleeround");
    }
    void stopInWindow(const std::string& ring, int first, int last) {
        waitFor("puzzleeround." + ring, first, last);
        tap("puzzleeround.g1");
    }
};

TEST_F(Rings, TheRingsStartOneAfterAnotherAndStopInReverseOrder) {
    show();
    setFlag("ph4");
    advance(299);
    EXPECT_FALSE(clip("puzzleeround.s1").isPlaying());
    advance(1);
    EXPECT_TRUE(clip("puzzleeround.s1").isPlaying());
    EXPECT_FALSE(clip("puzzleeround.s2").isPlaying());
    advance(500);
    EXPECT_TRUE(clip("puzzleeround.s2").isPlaying());
    advance(300);
    EXPECT_TRUE(clip("puzzleeround.s3").isPlaying());

    stopInWindow("s3", 29, 32);
    EXPECT_EQ(frame("puzzleeround.s3"), 31);
    EXPECT_FALSE(clip("puzzleeround.s3").isPlaying());
    EXPECT_EQ(frame("puzzleeround.g1"), 2);
    advance(300);
    EXPECT_EQ(frame("puzzleeround.g1"), 1);
    stopInWindow("s2", 2, 3);  // just after it wraps
    EXPECT_EQ(frame("puzzleeround.s2"), 1);
    EXPECT_EQ(adverts(), 0);
    stopInWindow("s1", 27, 32);
    EXPECT_EQ(frame("puzzleeround.s1"), 30);
    EXPECT_TRUE(flag("openround"));
    EXPECT_FALSE(inBar(8));
    EXPECT_EQ(frame("roundrot"), 4);
    EXPECT_EQ(adverts(), 1);
    EXPECT_FALSE(clip("puzzleeround.g1").handCursor);
}

TEST_F(Rings, ARingStopsOnlyAfterTheOneAfterItAndOnlyWithTheClue) {
    show();
    advance(1100);
    stopInWindow("s3", 29, 32);
    EXPECT_TRUE(clip("puzzleeround.s3").isPlaying()) << "no clue yet";
    setFlag("ph4");
    stopInWindow("s2", 58, 60);  // s3 still turns
    EXPECT_TRUE(clip("puzzleeround.s2").isPlaying());
}

class BandPairs : public TimingPress {
  protected:
    void show(bool gate = true) {
        openLevel(10);
        if (gate)
            for (const char* f : {"use3", "use4", "use5", "use6"}) setFlag(f);
        enter("s20");
        advance(1);
    }
    std::string tile(int k) { return "puzzleb5.s" + std::to_string(k); }
    bool frozen(int k) { return !clip(tile(k) + ".s").isPlaying(); }
};

TEST_F(BandPairs, FourPairsOfBandsOpenTheColours) {
    show();
    // At the start tiles 1 and 5 show band 1, 2 and 6 band 2, 3 and 7 band 3, 4 and 8 band 4.
    tap(tile(1));
    EXPECT_TRUE(frozen(1));
    tap(tile(3));  // bands 1 then 3
    tap(tile(4));
    tap(tile(2));  // 4 then 2
    tap(tile(7));
    tap(tile(8));  // 3 then 4
    EXPECT_EQ(adverts(), 0);
    tap(tile(6));
    tap(tile(5));  // 2 then 1
    EXPECT_TRUE(flag("opencolors"));
    EXPECT_EQ(room->currentView(), "s43");
    EXPECT_EQ(adverts(), 1);
}

TEST_F(BandPairs, AFirstPickFreezesOnlyWhileItsPairIsOpenAndAMismatchLetsItGo) {
    show();
    tap(tile(1));
    tap(tile(2));  // 1 then 2: no pair; tile 1 plays on and answers again
    EXPECT_FALSE(frozen(1));
    EXPECT_TRUE(clip(tile(1)).handCursor);
    tap(tile(1));
    tap(tile(3));  // pair 1 counted
    tap(tile(5));  // band 1 again, but its pair is counted: tile 5 keeps running
    EXPECT_FALSE(frozen(5));
    tap(tile(5));  // the same tile twice never counts
    EXPECT_FALSE(frozen(5));
    EXPECT_EQ(adverts(), 0);
}

TEST_F(BandPairs, TilesBuiltWithoutTheFourColoursNeverAnswer) {
    show(false);
    for (const char* f : {"use3", "use4", "use5", "use6"}) setFlag(f);
    advance(1000);
    tap(tile(1));
    EXPECT_FALSE(clip(tile(1)).handCursor);
    EXPECT_FALSE(clip(tile(1) + ".s").isPlaying());
}

}  // namespace
}  // namespace widgets::test
