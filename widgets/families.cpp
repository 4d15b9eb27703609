/*
 * Builds widget rows in layers: single sets the name, family and maker, familyRow fills in the
 * shared fields, and the family builders pass their own values. Some builders start from another
 * builder's row and overwrite fields afterwards, so a changed default in dialLock or countingLock
 * also reaches sol, roomCountingLock and numberLock unless they replace it.
 */
#include "widgets/families.h"

#include "widgets/counting_dial_lock.h"
#include "widgets/dial_lock.h"
#include "widgets/needle_clock.h"
#include "widgets/press_sequence.h"
#include "widgets/swap_tiles.h"

namespace widgets {

std::vector<Gate> testGate(std::string_view flag) { return {{flag, When::Test}}; }
// Tested within each dial's match, so in a counting lock a closed gate makes every dial count as
// wrong and clears the run.
std::vector<Gate> walkGates(std::initializer_list<std::string_view> flags) {
    std::vector<Gate> gates;
    for (std::string_view f : flags) gates.push_back({f, When::EachDial});
    return gates;
}

namespace {

struct Timing {
    std::optional<engine::Millis> wiring{};       // none: wired while the widget is being built
    std::optional<engine::Millis> resultDelay{};  // none: the results follow in the same step
};

// What every family's row says: its class, its controls and what solves them, its gates and results, and
// when it is wired and its results follow.
WidgetRow familyRow(std::string_view name, Family family, Make maker, Controls controls, int positions,
                    std::vector<int> targets, std::vector<Gate> gates, std::vector<Step> results,
                    Timing timing) {
    WidgetRow r = single(name, family, maker);
    r.controls = controls;
    r.positions = positions;
    r.targets = std::move(targets);
    r.gates = std::move(gates);
    r.results = std::move(results);
    r.wiring = timing.wiring;
    r.resultDelay = timing.resultDelay;
    return r;
}

}  // namespace

WidgetRow dialLock(std::string_view name, int dials, int positions, std::vector<int> targets,
                   std::vector<Gate> gates, std::vector<Step> results) {
    return familyRow(name, Family::DialLock, &make<DialLock>, {"", "s", dials}, positions, std::move(targets),
                     std::move(gates), std::move(results), {0, 100});
}

WidgetRow sol(std::string_view name, std::string_view handler, Controls dials, int positions,
              std::vector<int> targets, std::string_view gate, std::vector<Step> results,
              std::optional<engine::Millis> delay, bool live) {
    // The count of 0 lasts only until the caller's controls replace it.
    WidgetRow r = dialLock(name, 0, positions, std::move(targets), testGate(gate), std::move(results));
    r.controls = dials;
    r.handler = handler;
    // An empty wiring time means wiring during the build, in place of the 0 ms that dialLock set.
    r.wiring.reset();
    r.resultDelay = delay;
    r.liveAfterSolve = live;
    // Without a delay the results follow in the same step and the advert comes after them; with
    // one, the advert comes at the solve and does not wait.
    r.advert = delay ? Advert::AtSolve : Advert::AfterResults;
    return r;
}

WidgetRow countingLock(std::string_view name, int positions, std::vector<int> targets,
                       std::vector<Gate> gates, std::vector<Step> results) {
    // Counted in a statement of its own: inside the call below, the move could empty targets
    // before size() is read.
    const Controls dials{"", "z", static_cast<int>(targets.size())};
    return familyRow(name, Family::CountingDialLock, &make<CountingDialLock>, dials, positions,
                     std::move(targets), std::move(gates), std::move(results), {300, 300});
}

WidgetRow roomCountingLock(std::string_view name, Controls dials, int positions, std::vector<int> targets,
                           std::vector<Gate> gates, std::vector<Step> results) {
    WidgetRow r = countingLock(name, positions, std::move(targets), std::move(gates), std::move(results));
    r.reach = Reach::Parent;
    // The lock still takes the length of its walk from targets, so four targets need four dials
    // here: a missing dial never matches.
    r.controls = dials;
    r.resultDelay = 500;
    return r;
}

WidgetRow numberLock(std::string_view name, Controls dials, std::vector<int> targets, std::string_view gate,
                     std::vector<Step> results) {
    // The gate sits at the solve, not at each dial, so a closed gate leaves the run counter
    // standing instead of clearing it.
    WidgetRow r = countingLock(name, 10, std::move(targets), {{gate, When::Solve}}, std::move(results));
    r.controls = dials;
    r.press = engine::Event::Click;
    r.wiring.reset();
    r.resultDelay = 100;
    return r;
}

WidgetRow pressSequence(std::string_view name, Controls keys, std::vector<int> order, std::vector<Gate> gates,
                        std::vector<Step> results, KeyMarks marks) {
    WidgetRow r = familyRow(name, Family::PressSequence, &make<PressSequence>, keys, 0, std::move(order),
                            std::move(gates), std::move(results), {300, 200});
    r.keys = marks;
    return r;
}

WidgetRow swapTiles(std::string_view name, std::vector<int> targets, std::vector<Gate> gates,
                    std::vector<Step> results) {
    // One number serves as control count and as positions: six targets give six tiles with six
    // positions each.
    const int tiles = static_cast<int>(targets.size());
    return familyRow(name, Family::SwapTiles, &make<SwapTiles>, {"", "s", tiles}, tiles, std::move(targets),
                     std::move(gates), std::move(results), {0, 300});
}

WidgetRow needleClock(std::string_view name, int turns, std::string_view flag, double offset) {
    // The single target is the number of full turns. One flag gates both the first mark and the
    // last turn, and two more are tested at the solve. The clock's own flag goes in atSolve, which
    // the clock applies before that last test.
    WidgetRow r = familyRow(name, Family::NeedleClock, &make<NeedleClock>, {}, 0, {turns},
                            {{"openscinary", When::FirstStep},
                             {"openscinary", When::LastStep},
                             {"ph49", When::Solve},
                             {"ph50", When::Solve}},
                            {jumpTo("s17")}, {});
    r.atSolve = {setFlag(flag)};
    r.advert = Advert::AfterResults;
    r.angleOffset = offset;
    return r;
}

WidgetRow single(std::string_view name, Family family, Make maker) {
    WidgetRow r;
    r.name = name;
    r.family = family;
    r.make = maker;
    return r;
}

}  // namespace widgets
