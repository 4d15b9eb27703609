// The widget classes of the levels whose rows do not yet live in their level's folder, as data.
#include "widgets/table.h"

#include "widgets/counting_dial_lock.h"
#include "widgets/families.h"
#include "widgets/latching_dial_lock.h"
#include "widgets/press_sequence.h"
#include "widgets/swap_tiles.h"
#include "widgets/timing_press.h"

namespace widgets {

std::vector<WidgetRow> placementTable() {
    // In the results written out below the flag comes first. Steps run in table order, so a hook
    // or jump after it finds the flag already set.
    std::vector<WidgetRow> t;
    t.push_back(countingLock("puzzlec1", 11, 5, {5, 4, 1, 3, 2}, walkGates({"ph1"}),
                             {setFlag("opencolor"), childFrame("panel1_mc.boxx", 3)}));
    t.push_back(countingLock("puzzlec2", 11, 7, {3, 5, 1, 3, 6, 4, 6}, walkGates({"ph4"}),
                             {setFlag("openfish"), callHook("freefun1"), jumpTo("s8")}));
    // Letter wheels (A = 1 ... Z = 26) that spell QUILLMAR.
    t.push_back(countingLock("puzzlec3", 11, 26, {17, 21, 9, 12, 12, 13, 1, 18}, walkGates({"ph9"}),
                             {setFlag("openletter"), callHook("freefun2"), jumpTo("s12")}));
    t.push_back(countingLock("puzzlec4", 11, 10, {5, 6, 4, 5}, walkGates({"ph11", "ph12"}),
                             {setFlag("openbutter"), childFrame("panel8_mc.bulbbox", 3)}));
    {
        // The targets are what the four fixed exchanges make of the start order 1 to 9: 1 with 2,
        // 4 with 7, 3 with 6 and 8 with 9 give 2 1 6 7 5 3 4 9 8. Tile 5 never moves. A change
        // here needs the same change in ArrowSwapTiles.
        WidgetRow r = swapTiles("puzzlecarrow", 11, {2, 1, 6, 7, 5, 3, 4, 9, 8}, testGate("use6"),
                                {setFlag("openarrows"), jumpTo("s15")});
        // A plain SwapTiles would start shuffled and accept any route to these pictures.
        r.make = &make<ArrowSwapTiles>;
        t.push_back(std::move(r));
    }
    // The gate `opennature` is a result of `puzzledswap` further down, so the name must stay the
    // same in both rows.
    t.push_back(countingLock("puzzled1", 12, 10, {6, 10, 3}, walkGates({"opennature"}),
                             {setFlag("opennumber"), jumpTo("s7")}));
    t.push_back(countingLock("puzzled2", 12, 4, {3, 4, 1, 2}, walkGates({"ph9"}),
                             {setFlag("openlevel"), jumpTo("s11")}));
    t.push_back(countingLock("puzzled3", 12, 3, {1, 2, 3}, walkGates({"ph13", "ph14", "ph15"}),
                             {setFlag("opencoffee"), callHook("freefun1"), jumpTo("s13")}));
    t.push_back(countingLock("puzzled4", 12, 4, {4, 1, 2, 3}, walkGates({"use4", "ph16"}),
                             {setFlag("opencolors"), callHook("freefun2"), jumpTo("s15")}));
    {
        // Buttons `puz.s1`..`puz.s9` step the indicators `puzz.z1`..`puzz.z9`, which are the dials.
        WidgetRow r = countingLock("puzzled5", 12, 4, {1, 4, 4, 4, 4, 4, 4, 4, 4}, {},
                                   {setFlag("openscinary"), childFrame("tv", 4)});
        r.make = &make<IndicatorLock>;
        // The controls are the buttons, while the targets belong to the indicators; both count
        // nine and must stay equal in number.
        r.controls = {"puz", "s", 9};
        t.push_back(std::move(r));
    }
    t.push_back(countingLock("puzzled6", 12, 10, {8, 10, 2}, walkGates({"ph18"}),
                             {setFlag("openjadi"), callHook("freefun3"), childFrame("panel4_mc.jadies", 3)}));
    t.push_back(swapTiles("puzzledswap", 12, {2, 3, 1}, testGate("ph4"),
                          {setFlag("opennature"), childFrame("scinarry", 3)}));
    // This row and the next belong together: the clock that finishes second ends the pair, so one
    // of them alone has no partner to wait for.
    t.push_back(needleClock("puzzledclock", 2, "ph49", 260));
    t.push_back(needleClock("puzzled1clock", 3, "ph50", 265));
    t.push_back(countingLock("puzzlee1", 13, 10, {9, 4, 2, 6}, walkGates({"use2"}),
                             {setFlag("opennumber"), jumpTo("s9")}));
    {
        WidgetRow r = single("puzzleewheel", 13, Family::LatchingDialLock, &make<OrderedLatchLock>);
        r.controls = {"", "z", 3};  // the buttons; wheel K is `puzK.sK`
        r.positions = 5;
        // Wheel 1 is right on frame 2, wheel 2 on frame 5 and wheel 3 on frame 3, all within the
        // five positions.
        r.targets = {2, 5, 3};
        r.gates = testGate("ph6");
        r.results = {setFlag("openwheels"), callHook("freefun4"), childFrame("wheelpuzz", 3)};
        r.wiring = 300;
        // The advert below is set to follow the results, so it waits out these two seconds as
        // well.
        r.resultDelay = 2000;
        r.advert = Advert::AfterResults;
        r.handler = "click_fun1";
        t.push_back(std::move(r));
    }
    {
        KeyMarks marks;
        // Right and wrong presses both show frame 2, so the frame does not tell the player whether
        // a press counted.
        marks.frameOnPress = true;
        marks.clearAfter = 300;  // nothing on screen keeps the progress for long
        // Key 1 is pressed twice, key 2 three times and key 3 once. A wrong press sets the count
        // to 0 without counting itself: after 1, 1 a third 1 restarts, and the order must then
        // begin with a new 1. The gate is read only on the sixth press; if it fails there, the
        // next press restarts the order.
        WidgetRow r = pressSequence(
            "puzzleecount", 13, {"puz", "s", 3}, {1, 1, 2, 2, 2, 3}, {{"ph2", When::Solve}},
            {setFlag("opengear"), callHook("freefun1"), childFrame("panel5_mc.boxx", 3)}, marks);
        r.mark = kWhiteGlow;
        r.advert = Advert::AfterResults;
        t.push_back(std::move(r));
    }
    {
        // Both flags are read at key 1 and again at key 9. Keys 2 to 8 count without them, but a
        // flag that is off at key 9 makes that press a wrong one and sends the count back to 0.
        WidgetRow r =
            pressSequence("puzzleeglow", 13, {"", "s", 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9},
                          {{"ph3", When::FirstStep},
                           {"n2", When::FirstStep},
                           {"ph3", When::LastStep},
                           {"n2", When::LastStep}},
                          {setFlag("openglow"), callHook("freefun2"), childFrame("boxcupboard", 3)}, {});
        // This class takes the room's item out of the bar when the order is complete, before the
        // solve.
        r.make = &make<GlowOrderSequence>;
        r.mark = kWhiteGlow;
        // With no delay the results follow in the same step as the solve.
        r.resultDelay.reset();
        r.advert = Advert::AfterResults;
        t.push_back(std::move(r));
    }
    {
        WidgetRow r = single("puzzleeround", 13, Family::TimingPress, &make<RingStopPress>);
        r.gates = testGate("ph4");
        r.results = {setFlag("openround"), callHook("freefun3"), childFrame("roundrot", 4)};
        // RingStopPress reads this value without testing for it, so the row must give one.
        r.wiring = 300;
        r.advert = Advert::AfterResults;
        t.push_back(std::move(r));
    }
    return t;
}

}  // namespace widgets
