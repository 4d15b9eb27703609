// Every widget class as data. Each family's rows are built by a helper that gives the family's common
// values; a row changes only what is its own.
#include "widgets/table.h"

#include "widgets/claw_machine.h"
#include "widgets/counting_dial_lock.h"
#include "widgets/dial_lock.h"
#include "widgets/drag_reorder.h"
#include "widgets/latching_dial_lock.h"
#include "widgets/letter_keypad.h"
#include "widgets/needle_clock.h"
#include "widgets/press_sequence.h"
#include "widgets/swap_tiles.h"
#include "widgets/timed_reveal.h"
#include "widgets/timing_press.h"
#include "widgets/word_search.h"

namespace widgets {

namespace {

constexpr engine::Glow kLatchGlow{0xFFFFFF, 7, 1, 3, 8, 4};
constexpr engine::Glow kOrangeGlow{0xFF6633, 7, 1, 3, 8, 4};
constexpr engine::Glow kWhiteGlow{0xFFFFFF, 7, 7, 7, 7, 7};
constexpr engine::Glow kGreenGlow{0xCCFFCC, 7, 7, 7, 7, 7};

std::vector<Gate> testGate(std::string_view flag) { return {{flag, When::Test}}; }
std::vector<Gate> walkGates(std::initializer_list<std::string_view> flags) {
    std::vector<Gate> gates;
    for (std::string_view f : flags) gates.push_back({f, When::EachDial});
    return gates;
}

// The dial locks of levels 5 to 8: wired after 0 ms, results 100 ms after the solve, advert at the solve.
WidgetRow dialLock(std::string_view name, int level, int dials, int positions, std::vector<int> targets,
                   std::vector<Gate> gates, std::vector<Step> results) {
    WidgetRow r;
    r.name = name;
    r.level = level;
    r.family = Family::DialLock;
    r.make = &make<DialLock>;
    r.controls = {"", "s", dials};
    r.positions = positions;
    r.targets = std::move(targets);
    r.gates = std::move(gates);
    r.results = std::move(results);
    r.wiring = 0;
    r.resultDelay = 100;
    return r;
}

// The dial locks of level 4: wired while being built; some keep their dials live and answer at once.
WidgetRow sol(std::string_view name, std::string_view handler, Controls dials, int positions,
              std::vector<int> targets, std::string_view gate, std::vector<Step> results,
              std::optional<engine::Millis> delay, bool live) {
    WidgetRow r = dialLock(name, 4, 0, positions, std::move(targets), testGate(gate), std::move(results));
    r.controls = dials;
    r.handler = handler;
    r.wiring.reset();
    r.resultDelay = delay;
    r.liveAfterSolve = live;
    r.advert = delay ? Advert::AtSolve : Advert::AfterResults;
    return r;
}

// Counting dial locks of levels 10 to 13: dials `z1`.., wired after 300 ms, gates in every dial's match,
// results 300 ms after the solve.
WidgetRow countingLock(std::string_view name, int level, int positions, std::vector<int> targets,
                       std::vector<Gate> gates, std::vector<Step> results) {
    WidgetRow r;
    r.name = name;
    r.level = level;
    r.family = Family::CountingDialLock;
    r.make = &make<CountingDialLock>;
    r.controls = {"", "z", static_cast<int>(targets.size())};
    r.positions = positions;
    r.targets = std::move(targets);
    r.gates = std::move(gates);
    r.results = std::move(results);
    r.wiring = 300;
    r.resultDelay = 300;
    return r;
}

// Level 2's counting locks sit on their room's timeline and test their gate when the counter is full.
WidgetRow roomCountingLock(std::string_view name, Controls dials, int positions, std::vector<int> targets,
                           std::vector<Gate> gates, std::vector<Step> results) {
    WidgetRow r = countingLock(name, 2, positions, std::move(targets), std::move(gates), std::move(results));
    r.reach = Reach::Parent;
    r.controls = dials;
    r.resultDelay = 500;
    return r;
}

// Level 3's locks answer a click, are wired while being built, and open 100 ms after the solve. They
// test their gate with the code, so a right code before the clue leaves them live.
WidgetRow numberLock(std::string_view name, Controls dials, std::vector<int> targets, std::string_view gate,
                     std::vector<Step> results) {
    WidgetRow r = countingLock(name, 3, 10, std::move(targets), {{gate, When::Solve}}, std::move(results));
    r.controls = dials;
    r.press = engine::Event::Click;
    r.wiring.reset();
    r.resultDelay = 100;
    return r;
}

WidgetRow pressSequence(std::string_view name, int level, Controls keys, std::vector<int> order,
                        std::vector<Gate> gates, std::vector<Step> results, KeyMarks marks) {
    WidgetRow r;
    r.name = name;
    r.level = level;
    r.family = Family::PressSequence;
    r.make = &make<PressSequence>;
    r.controls = keys;
    r.targets = std::move(order);
    r.gates = std::move(gates);
    r.results = std::move(results);
    r.wiring = 300;
    r.resultDelay = 200;
    r.keys = marks;
    return r;
}

WidgetRow swapTiles(std::string_view name, int level, std::vector<int> targets, std::vector<Gate> gates,
                    std::vector<Step> results) {
    WidgetRow r;
    r.name = name;
    r.level = level;
    r.family = Family::SwapTiles;
    r.make = &make<SwapTiles>;
    r.controls = {"", "s", static_cast<int>(targets.size())};
    r.positions = static_cast<int>(targets.size());
    r.targets = std::move(targets);
    r.gates = std::move(gates);
    r.results = std::move(results);
    r.wiring = 0;
    r.resultDelay = 300;
    return r;
}

WidgetRow needleClock(std::string_view name, int turns, std::string_view flag, double offset) {
    WidgetRow r;
    r.name = name;
    r.level = 12;
    r.family = Family::NeedleClock;
    r.make = &make<NeedleClock>;
    r.targets = {turns};
    r.gates = {{"openscinary", When::FirstStep},
               {"openscinary", When::LastStep},
               {"ph49", When::Solve},
               {"ph50", When::Solve}};
    r.atSolve = {setFlag(flag)};
    r.results = {jumpTo("s17")};
    r.advert = Advert::AfterResults;
    r.angleOffset = offset;
    return r;
}

WidgetRow single(std::string_view name, int level, Family family, Make maker) {
    WidgetRow r;
    r.name = name;
    r.level = level;
    r.family = family;
    r.make = maker;
    return r;
}

}  // namespace

std::vector<WidgetRow> placementTable() {
    std::vector<WidgetRow> t;

    // --- dial locks, levels 5 to 8 -----------------------------------------------------------------
    t.push_back(
        dialLock("puzz1", 5, 4, 10, {9, 5, 2, 6}, testGate("gap14"), {setFlag("open1"), jumpTo("zoom3")}));
    t.push_back(dialLock("puzz2", 5, 4, 4, {2, 4, 1, 3}, testGate("gap15"),
                         {setFlag("open2"), childFrame("panel1.obj1", 3)}));
    t.push_back(
        dialLock("clrpuzz3", 5, 4, 4, {1, 3, 2, 4}, testGate("gap16"), {setFlag("open3"), jumpTo("zoom8")}));
    t.push_back(
        dialLock("puzz5", 5, 4, 10, {8, 6, 4, 2}, testGate("gap18"), {setFlag("open5"), jumpTo("zoom19")}));
    t.push_back(
        dialLock("agepuz1", 6, 4, 10, {2, 10, 3, 2}, testGate("gap"), {setFlag("open1"), jumpTo("zoom3")}));
    t.push_back(
        dialLock("clrpuz2", 6, 4, 4, {1, 4, 2, 3}, testGate("gap1"), {setFlag("open2"), jumpTo("zoom6")}));
    t.push_back(
        dialLock("icepuz4", 6, 3, 3, {3, 1, 2}, testGate("gap2"), {setFlag("open4"), jumpTo("zoom9")}));
    t.push_back(dialLock("carpuz5", 6, 4, 10, {6, 9, 4, 5}, testGate("gap11"),
                         {setFlag("open5"), callHook("freefun5"), childFrame("panel40.obj40", 2)}));
    t.push_back(
        dialLock("ppuuzz1", 7, 3, 3, {3, 1, 2}, testGate("gap"), {setFlag("open1"), jumpTo("zoom3")}));
    t.push_back(dialLock("tolby3", 7, 5, 26, {20, 15, 12, 2, 25}, testGate("gap9"),
                         {setFlag("open3"), callHook("freefun3"), jumpTo("zoom15")}));
    t.push_back(dialLock("clrp4", 7, 4, 4, {3, 4, 3, 2}, testGate("gap5"),
                         {setFlag("open4"), callHook("freefun4"), childFrame("panel9.obj9", 3)}));
    {
        WidgetRow r =
            dialLock("bbbpuz", 7, 4, 4, {}, {}, {setFlag("open5"), callHook("freefun5"), jumpTo("zoom21")});
        r.make = &make<PushOrderLock>;
        t.push_back(std::move(r));
    }
    t.push_back(dialLock("pz1", 8, 4, 4, {4, 1, 3, 2}, testGate("gap"), {setFlag("open1"), jumpTo("zoom3")}));
    t.push_back(dialLock("pz2", 8, 4, 10, {6, 5, 9, 7}, testGate("open2"),
                         {setFlag("open8"), childFrame("panel4.obj4", 2)}));
    t.push_back(dialLock("pz5", 8, 4, 10, {6, 8, 4, 10}, testGate("gap12"),
                         {setFlag("open5"), callHook("freefun5"), jumpTo("zoom23")}));

    // --- dial locks, level 4 -------------------------------------------------------------------------
    t.push_back(sol("sol1", "puz2", {"", "v", 7}, 10, {7, 6, 3, 9, 5, 8, 4}, "pan8",
                    {setFlag("open13"), jumpTo("zoom5")}, 300, false));
    t.push_back(sol("sol2", "foot1fun", {"toycolor.toycolor1", "g", 4}, 7, {4, 7, 5, 2}, "pan11",
                    {setFlag("open12"), callHook("freefun7"), jumpTo("zoom17")}, std::nullopt, true));
    {
        // Its first and last dial take face 1 or 4; the targets hold the first of the two.
        WidgetRow r = sol("sol3", "shfun1", {"", "s", 5}, 8, {1, 5, 3, 2, 1}, "pan7",
                          {setFlag("open11"), jumpTo("zoom15")}, 300, true);
        r.make = &make<EitherFaceLock>;
        t.push_back(std::move(r));
    }
    t.push_back(sol("sol4", "pianolockerfun2", {"", "lh", 5}, 8, {2, 1, 5, 4, 6}, "pan14",
                    {setFlag("open10"), jumpTo("zoom16")}, std::nullopt, true));
    t.push_back(sol("sol5", "keylockerfun1", {"", "kb", 4}, 10, {2, 2, 1, 6}, "pan6",
                    {setFlag("open9"), callHook("freefun5"), jumpTo("zoom7")}, 300, false));
    t.push_back(sol("sol6", "colorpuz", {"numb", "q", 4}, 10, {5, 4, 5, 4}, "pan5",
                    {setFlag("open8"), jumpTo("zoom6")}, 500, false));
    t.push_back(sol("sol7", "cupboardpuz", {"", "cb", 4}, 10, {2, 8, 1, 4}, "pan10",
                    {setFlag("open16"), callHook("freefun6"), jumpTo("zoom32")}, std::nullopt, true));
    t.push_back(sol("sol8", "greentblefun", {"", "gt", 4}, 10, {3, 3, 1, 10}, "pan4",
                    {setFlag("open7"), callHook("freefun4"), jumpTo("zoom26")}, 300, false));
    t.push_back(sol("sol9", "boatpuzfun12", {"", "bt", 4}, 4, {3, 2, 4, 1}, "open4",
                    {setFlag("open5"), jumpTo("zoom9")}, std::nullopt, true));
    t.push_back(sol("sol10", "keylockerfun2", {"", "kb", 4}, 10, {2, 10, 10, 2}, "pan2",
                    {setFlag("open2"), callHook("freefun2"), jumpTo("zoom7")}, 300, false));
    t.push_back(sol("sol11", "firstkeylockerfun2", {"", "fkb", 4}, 10, {8, 7, 7, 10}, "pan1",
                    {setFlag("open1"), callHook("freefun1"), jumpTo("zoom2")}, 300, false));

    // --- counting dial locks -------------------------------------------------------------------------
    t.push_back(
        numberLock("numberMode", {"", "num", 4}, {4, 10, 9, 8}, "d12", {setFlag("d14"), jumpTo("zpg16")}));
    t.push_back(numberLock("numberMode2", {"", "n", 2}, {8, 6}, "d34", {setFlag("d15"), jumpTo("zpg16")}));
    t.push_back(roomCountingLock("puzzle1", {"", "s", 6}, 6, {1, 4, 6, 3, 2, 5}, {{"h13", When::Solve}},
                                 {setFlag("ph10"), setFlag("mi2"), callHook("moveinventory"), jumpTo("s5")}));
    t.push_back(roomCountingLock("puzzle2", {"", "s", 10}, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {},
                                 {setFlag("ph11"), jumpTo("s7")}));
    t.push_back(roomCountingLock("puzzle3", {"", "z", 4}, 9, {5, 1, 9, 3}, {{"ph26", When::Solve}},
                                 {setFlag("ph27"), jumpTo("s13")}));
    {
        WidgetRow r = roomCountingLock(
            "puzzle4", {"", "z", 4}, 4, {1, 3, 2, 4}, {{"h2", When::Solve}, {"ph25", When::Wiring, false}},
            {setFlag("ph25"), setFlag("mi3"), callHook("moveinventory"), childFrame("puzzle", 2)});
        r.make = &make<OpenedBoxLock>;
        t.push_back(std::move(r));
    }
    t.push_back(countingLock("puzzleb3", 10, 10, {5, 4, 3, 2}, walkGates({"ph3", "ph4", "ph5", "ph6"}),
                             {setFlag("opennumber"), childFrame("panel2_mc.box", 3)}));
    t.push_back(countingLock("puzzleb4", 10, 10, {8, 5, 9, 4}, walkGates({"ph11"}),
                             {setFlag("opendoor"), callHook("freefun1"), jumpTo("s16")}));
    t.push_back(countingLock("puzzlec1", 11, 5, {5, 4, 1, 3, 2}, walkGates({"ph1"}),
                             {setFlag("opencolor"), childFrame("panel1_mc.boxx", 3)}));
    t.push_back(countingLock("puzzlec2", 11, 7, {3, 5, 1, 3, 6, 4, 6}, walkGates({"ph4"}),
                             {setFlag("openfish"), callHook("freefun1"), jumpTo("s8")}));
    // Letter wheels (A = 1 ... Z = 26) that spell QUILLMAR.
    t.push_back(countingLock("puzzlec3", 11, 26, {17, 21, 9, 12, 12, 13, 1, 18}, walkGates({"ph9"}),
                             {setFlag("openletter"), callHook("freefun2"), jumpTo("s12")}));
    t.push_back(countingLock("puzzlec4", 11, 10, {5, 6, 4, 5}, walkGates({"ph11", "ph12"}),
                             {setFlag("openbutter"), childFrame("panel8_mc.bulbbox", 3)}));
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
        r.controls = {"puz", "s", 9};
        t.push_back(std::move(r));
    }
    t.push_back(countingLock("puzzled6", 12, 10, {8, 10, 2}, walkGates({"ph18"}),
                             {setFlag("openjadi"), callHook("freefun3"), childFrame("panel4_mc.jadies", 3)}));
    t.push_back(countingLock("puzzlee1", 13, 10, {9, 4, 2, 6}, walkGates({"use2"}),
                             {setFlag("opennumber"), jumpTo("s9")}));

    // --- latching dial locks -------------------------------------------------------------------------
    {
        WidgetRow r = single("bulbpz4", 8, Family::LatchingDialLock, &make<ConfirmLatchLock>);
        r.controls = {"", "s", 4};  // the dials; their confirm buttons are `z1`..`z4`, wired after 300 ms
        r.positions = 4;
        r.targets = {3, 2, 4, 3};
        r.gates = testGate("gap10");
        r.results = {setFlag("open41"), callHook("freefun41"), jumpTo("zoom19")};
        r.wiring = 0;
        r.resultDelay = 100;
        r.mark = kLatchGlow;
        t.push_back(std::move(r));
    }
    {
        WidgetRow r = single("puzzleewheel", 13, Family::LatchingDialLock, &make<OrderedLatchLock>);
        r.controls = {"", "z", 3};  // the buttons; wheel K is `puzK.sK`
        r.positions = 5;
        r.targets = {2, 5, 3};
        r.gates = testGate("ph6");
        r.results = {setFlag("openwheels"), callHook("freefun4"), childFrame("wheelpuzz", 3)};
        r.wiring = 300;
        r.resultDelay = 2000;
        r.advert = Advert::AfterResults;
        r.handler = "click_fun1";
        t.push_back(std::move(r));
    }

    // --- letter keypad -------------------------------------------------------------------------------
    {
        WidgetRow r = single("puzzle", 3, Family::LetterKeypad, &make<LetterKeypad>);
        r.controls = {"", "s", 4};
        r.gates = {{"z1", When::Build, false}, {"z3", When::Solve}};
        r.results = {childFrame("paswrd", 2), setFlag("z1")};
        r.resultDelay = 100;
        r.press = engine::Event::Click;
        r.handler = "key_fun";
        t.push_back(std::move(r));
    }

    // --- timed reveal ---------------------------------------------------------------------------------
    {
        WidgetRow r = single("sobj10", 9, Family::TimedReveal, &make<TimedReveal>);
        r.advert = Advert::Never;
        t.push_back(std::move(r));
    }

    // --- press sequences -----------------------------------------------------------------------------
    {
        KeyMarks marks;
        marks.frameOnAccept = true;
        marks.wrongRestarts = false;  // wrong, repeated and spare keys are ignored; the progress stands
        t.push_back(pressSequence("phonepz3", 8, {"", "s", 11}, {1, 2, 3, 4, 5, 6},
                                  {{"gap9", When::FirstStep}, {"gap9", When::Solve}},
                                  {setFlag("open3"), callHook("freefun3"), jumpTo("zoom15")}, marks));
    }
    {
        KeyMarks marks;
        marks.frameOnAccept = true;
        marks.restartClearsFrames = true;
        WidgetRow r = pressSequence(
            "sympuz", 5, {"", "s", 5}, {1, 2, 3, 4, 5},
            {{"gap4", When::Build}, {"gap17", When::Solve}, {"gap22", When::Solve}},
            {setFlag("open4"), childFrame("ppo.num", 2), childFrame("ppo.s1", 2), childFrame("ppo.s2", 2),
             childFrame("ppo.s3", 2), childFrame("ppo.s4", 2), childFrame("ppo.s5", 2)},
            marks);
        r.mark = kOrangeGlow;
        t.push_back(std::move(r));
    }
    {
        KeyMarks marks;
        marks.frameOnPress = true;
        marks.clearAfter = 300;  // nothing on screen keeps the progress for long
        WidgetRow r = pressSequence(
            "puzzleecount", 13, {"puz", "s", 3}, {1, 1, 2, 2, 2, 3}, {{"ph2", When::Solve}},
            {setFlag("opengear"), callHook("freefun1"), childFrame("panel5_mc.boxx", 3)}, marks);
        r.mark = kWhiteGlow;
        r.advert = Advert::AfterResults;
        t.push_back(std::move(r));
    }
    {
        WidgetRow r =
            pressSequence("puzzleeglow", 13, {"", "s", 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9},
                          {{"ph3", When::FirstStep},
                           {"n2", When::FirstStep},
                           {"ph3", When::LastStep},
                           {"n2", When::LastStep}},
                          {setFlag("openglow"), callHook("freefun2"), childFrame("boxcupboard", 3)}, {});
        r.make = &make<GlowOrderSequence>;
        r.mark = kWhiteGlow;
        r.resultDelay.reset();
        r.advert = Advert::AfterResults;
        t.push_back(std::move(r));
    }

    // --- swap tiles ----------------------------------------------------------------------------------
    t.push_back(swapTiles("puzzleb1", 10, {1, 2, 3, 4, 5, 6, 7, 8, 9}, testGate("ph12"),
                          {setFlag("openhouse"), jumpTo("s4")}));
    t.push_back(swapTiles("puzzleb2", 10, {1, 2, 3, 4, 5, 6, 7, 8, 9}, testGate("ph13"),
                          {setFlag("openred"), jumpTo("s4")}));
    {
        WidgetRow r = swapTiles("puzzlecarrow", 11, {2, 1, 6, 7, 5, 3, 4, 9, 8}, testGate("use6"),
                                {setFlag("openarrows"), jumpTo("s15")});
        r.make = &make<ArrowSwapTiles>;
        t.push_back(std::move(r));
    }
    t.push_back(swapTiles("puzzledswap", 12, {2, 3, 1}, testGate("ph4"),
                          {setFlag("opennature"), childFrame("scinarry", 3)}));
    {
        WidgetRow r = swapTiles("swappuz2", 7, {16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
                                {{"gap30", When::Test}, {"gap31", When::Test}},
                                {setFlag("open2"), callHook("freefun2"), jumpTo("zoom10")});
        r.mark = kWhiteGlow;
        t.push_back(std::move(r));
    }

    // --- drag reorder --------------------------------------------------------------------------------
    {
        WidgetRow r = single("dragswap", 5, Family::DragReorder, &make<DragReorder>);
        r.controls = {"puzz", "c", 5};
        r.atSolve = {setFlag("open6")};
        r.results = {jumpTo("zoom19")};
        r.resultDelay = 300;
        t.push_back(std::move(r));
    }

    // --- needle clocks -------------------------------------------------------------------------------
    t.push_back(needleClock("puzzledclock", 2, "ph49", 260));
    t.push_back(needleClock("puzzled1clock", 3, "ph50", 265));

    // --- timing presses ------------------------------------------------------------------------------
    {
        WidgetRow r = single("puzzlemovedog", 10, Family::TimingPress, &make<StepWindowPress>);
        r.results = {setFlag("openanimals"), childFrame("catpuz", 3)};
        r.wiring = 300;
        r.advert = Advert::AfterResults;
        r.mark = kGreenGlow;
        t.push_back(std::move(r));
    }
    {
        WidgetRow r = single("puzzleeround", 13, Family::TimingPress, &make<RingStopPress>);
        r.gates = testGate("ph4");
        r.results = {setFlag("openround"), callHook("freefun3"), childFrame("roundrot", 4)};
        r.wiring = 300;
        r.advert = Advert::AfterResults;
        t.push_back(std::move(r));
    }
    {
        WidgetRow r = single("puzzleb5", 10, Family::TimingPress, &make<BandPairPress>);
        r.controls = {"", "s", 8};
        r.gates = {{"use3", When::Wiring},
                   {"use4", When::Wiring},
                   {"use5", When::Wiring},
                   {"use6", When::Wiring},
                   {"opencolors", When::Wiring, false}};
        r.results = {setFlag("opencolors"), jumpTo("s43")};
        r.wiring = 0;
        r.advert = Advert::AfterResults;
        t.push_back(std::move(r));
    }

    // --- word search ---------------------------------------------------------------------------------
    {
        WidgetRow r = single("wordpuz", 6, Family::WordSearch, &make<WordSearch>);
        r.results = {setFlag("open3"), jumpTo("zoom15")};
        r.wiring = 0;
        r.resultDelay = 300;
        r.advert = Advert::AfterResults;
        t.push_back(std::move(r));
    }

    // --- claw machine --------------------------------------------------------------------------------
    {
        WidgetRow r = single("toypuz6", 8, Family::ClawMachine, &make<ClawMachine>);
        r.controls = {"", "k", 4};  // right, left, grab, drop
        r.gates = {{"open2", When::Build, false}, {"gap5", When::Test}};
        r.results = {setFlag("open2"), callHook("freefun2")};
        r.wiring = 100;
        r.advert = Advert::Never;
        t.push_back(std::move(r));
    }
    return t;
}

}  // namespace widgets
