/*
 * Turns the use flags of the bee and the board into conditions, wires and restore rules for the
 * views that show them. Each list holds one rule per piece, and where a step for the finished
 * puzzle follows it is added last, so its frame overrides those of the pieces. Board place k
 * belongs to target 11 + k: place 1 reads use12 and place 25 reads use36. Nothing is kept between
 * calls.
 */
#include "levels/level06/pieces.h"

#include "room/room.h"

namespace levels::level06 {

using namespace room;

namespace {

std::string use(int n) { return "use" + std::to_string(n); }
std::string place(int k) { return "s" + std::to_string(k); }

}  // namespace

// Both ends count, so usesDone(5, 8) asks for use5, use6, use7 and use8; a first above last leaves
// just the flags in also.
Condition usesDone(int first, int last, std::vector<std::string> also) {
    Condition c{.all = std::move(also)};
    for (int n = first; n <= last; ++n) c.all.push_back(use(n));
    return c;
}

Condition beeDone() { return usesDone(1, 4); }

std::vector<Rule> beeUses() {
    std::vector<Rule> rules;
    for (int k = 1; k <= 4; ++k)
        rules.push_back(
            {when(use(k)),
             {hide("hitstobj" + std::to_string(k)), propTo("bee", 2), propAlpha("bee." + place(k), 1)}});
    return rules;
}

std::vector<Rule> beeRestore(const std::string& prop, std::vector<Action> whenDone) {
    std::vector<Rule> rules;
    for (int k = 1; k <= 4; ++k)
        rules.push_back({when(use(k)), {propTo(prop, 2), propAlpha(prop + "." + place(k), 1)}});
    rules.push_back({beeDone(), std::move(whenDone)});
    return rules;
}

std::vector<Wire> boardTargets() {
    std::vector<Wire> targets;
    for (int k = 1; k <= 25; ++k)
        targets.emplace_back("hitstobj" + std::to_string(kFirstBoardTarget - 1 + k));
    return targets;
}

std::vector<Rule> boardUses() {
    std::vector<Rule> rules;
    for (int k = 1; k <= 25; ++k) {
        const int target = kFirstBoardTarget - 1 + k;
        rules.push_back(
            {when({use(target), "gap78"}), {hide("hitstobj" + std::to_string(target)), propTo(place(k), 2)}});
    }
    // Last: the jump leaves this view, whose children are gone after it.
    rules.push_back({usesDone(12, 36, {"gap78"}), {jump("zoom33")}});
    return rules;
}

// The caller supplies the finished condition because the views differ: the wall asks for the uses
// alone, while zoom33 also asks for gap78.
std::vector<Rule> boardRestore(Condition done, std::vector<Action> whenDone) {
    std::vector<Rule> rules;
    for (int k = 1; k <= 25; ++k)
        rules.push_back({when(use(kFirstBoardTarget - 1 + k)), {propTo("butter." + place(k), 2)}});
    rules.push_back({std::move(done), std::move(whenDone)});
    return rules;
}

}  // namespace levels::level06
