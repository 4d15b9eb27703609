#include "widgets/families.h"

#include "widgets/counting_dial_lock.h"
#include "widgets/dial_lock.h"
#include "widgets/needle_clock.h"
#include "widgets/press_sequence.h"
#include "widgets/swap_tiles.h"

namespace widgets {

std::vector<Gate> testGate(std::string_view flag) { return {{flag, When::Test}}; }
std::vector<Gate> walkGates(std::initializer_list<std::string_view> flags) {
    std::vector<Gate> gates;
    for (std::string_view f : flags) gates.push_back({f, When::EachDial});
    return gates;
}

WidgetRow dialLock(std::string_view name, int dials, int positions, std::vector<int> targets,
                   std::vector<Gate> gates, std::vector<Step> results) {
    WidgetRow r;
    r.name = name;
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

WidgetRow sol(std::string_view name, std::string_view handler, Controls dials, int positions,
              std::vector<int> targets, std::string_view gate, std::vector<Step> results,
              std::optional<engine::Millis> delay, bool live) {
    WidgetRow r = dialLock(name, 0, positions, std::move(targets), testGate(gate), std::move(results));
    r.controls = dials;
    r.handler = handler;
    r.wiring.reset();
    r.resultDelay = delay;
    r.liveAfterSolve = live;
    r.advert = delay ? Advert::AtSolve : Advert::AfterResults;
    return r;
}

WidgetRow countingLock(std::string_view name, int positions, std::vector<int> targets,
                       std::vector<Gate> gates, std::vector<Step> results) {
    WidgetRow r;
    r.name = name;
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

WidgetRow roomCountingLock(std::string_view name, Controls dials, int positions, std::vector<int> targets,
                           std::vector<Gate> gates, std::vector<Step> results) {
    WidgetRow r = countingLock(name, positions, std::move(targets), std::move(gates), std::move(results));
    r.reach = Reach::Parent;
    r.controls = dials;
    r.resultDelay = 500;
    return r;
}

WidgetRow numberLock(std::string_view name, Controls dials, std::vector<int> targets, std::string_view gate,
                     std::vector<Step> results) {
    WidgetRow r = countingLock(name, 10, std::move(targets), {{gate, When::Solve}}, std::move(results));
    r.controls = dials;
    r.press = engine::Event::Click;
    r.wiring.reset();
    r.resultDelay = 100;
    return r;
}

WidgetRow pressSequence(std::string_view name, Controls keys, std::vector<int> order, std::vector<Gate> gates,
                        std::vector<Step> results, KeyMarks marks) {
    WidgetRow r;
    r.name = name;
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

WidgetRow swapTiles(std::string_view name, std::vector<int> targets, std::vector<Gate> gates,
                    std::vector<Step> results) {
    WidgetRow r;
    r.name = name;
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

WidgetRow single(std::string_view name, Family family, Make maker) {
    WidgetRow r;
    r.name = name;
    r.family = family;
    r.make = maker;
    return r;
}

}  // namespace widgets
