// What the explorer concludes from the states it met: dead ends only where every road from a state was
// explored, suspects only where the search stopped early, and states a walkthrough passes through (or
// settles like) count as leading out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/explore/state_graph.h"

namespace app::explore {
namespace {

struct Edge {
    int from, to;
};

// Nodes 0..n-1 with state i + 100; `open` ones unexplored, `escapes` the escape screen.
StateGraph graphOf(int n, const std::vector<Edge>& edges, const std::vector<int>& open = {},
                   const std::vector<int>& escapes = {}) {
    StateGraph g;
    for (int i = 0; i < n; ++i) {
        StateNode s;
        s.state = static_cast<std::uint64_t>(i + 100);
        s.expanded = std::find(open.begin(), open.end(), i) == open.end();
        if (std::find(escapes.begin(), escapes.end(), i) != escapes.end()) {
            s.outcome = Outcome::Escaped;
            s.expanded = false;
        }
        g.nodes.push_back(s);
    }
    for (const Edge& e : edges) {
        g.nodes[static_cast<std::size_t>(e.from)].next.push_back(e.to);
        if (g.nodes[static_cast<std::size_t>(e.to)].parent < 0 && e.to != 0)
            g.nodes[static_cast<std::size_t>(e.to)].parent = e.from;
    }
    return g;
}

TEST(ExploreVerdicts, DeadEndsAreStatesWhoseEveryRoadWasExploredWithoutTheEscape) {
    struct Case {
        const char* what;
        StateGraph graph;
        bool finished;
        std::vector<int> deadEnds;
        std::vector<int> entries;
        std::vector<int> suspects;
    };
    const std::vector<Case> cases = {
        {"a branch that cannot come back",
         graphOf(5, {{0, 1}, {1, 2}, {0, 3}, {3, 4}, {4, 3}}, {}, {2}),
         true,
         {3, 4},
         {3},
         {}},
        {"a way back to the road saves a state",
         graphOf(4, {{0, 1}, {1, 2}, {0, 3}, {3, 0}}, {}, {2}),
         true,
         {},
         {},
         {}},
        {"cut short, a closed branch is still a dead end",
         graphOf(5, {{0, 1}, {1, 2}, {0, 3}, {3, 3}, {0, 4}}, {2, 4}),
         false,
         {3},
         {3},
         {}},
        {"cut short, a state next to the unexplored is neither",
         graphOf(4, {{0, 1}, {1, 2}, {0, 3}}, {2, 3}),
         false,
         {},
         {},
         {}},
    };
    for (const Case& c : cases) {
        const Verdicts v = judge(c.graph, KnownRoad{}, c.finished);
        EXPECT_EQ(v.deadEnds, c.deadEnds) << c.what;
        EXPECT_EQ(entries(c.graph, v.deadEnds), c.entries) << c.what;
        EXPECT_EQ(v.suspects, c.suspects) << c.what;
    }
}

TEST(ExploreVerdicts, SuspectsAreEnteredInTheMiddleOfASequenceThatThenEndsOtherwise) {
    // 0 -> 1 -> 2 -> 3 -> 4 (unexplored); 0 -> 5 -> 6 -> 7 -> 8 (unexplored). 6 settles as the
    // walkthrough does, so 5 and 0 lead out; 0 is in the middle of a sequence.
    auto build = [](bool busy, std::uint64_t calmly) {
        StateGraph g = graphOf(9, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {0, 5}, {5, 6}, {6, 7}, {7, 8}}, {4, 8});
        for (StateNode& s : g.nodes) s.settles = true;
        g.nodes[0].busy = busy;
        g.nodes[6].settledProgress = 42;
        g.nodes[1].settledProgress = 7;
        g.nodes[1].calmSettles = true;
        g.nodes[1].calmProgress = calmly;  // what the same move gives once 0 has settled
        return g;
    };
    KnownRoad known;
    known.progress.insert(42);
    struct Case {
        const char* what;
        bool busy;
        std::uint64_t calmly;
        std::vector<int> suspects;
        std::size_t offTheRoad;
    };
    // Only 1 has no road out and every state within two moves explored (2, 3 and 7 have an
    // unexplored one).
    const std::vector<Case> cases = {
        {"a move in a sequence that loses its end", true, 42, {1}, 0},
        {"a move in a sequence that ends as it would have", true, 7, {}, 1},
        {"a move on a still room (another order of steps)", false, 7, {}, 1},
    };
    for (const Case& c : cases) {
        const StateGraph g = build(c.busy, c.calmly);
        const Verdicts v = judge(g, known, false);
        EXPECT_TRUE(v.deadEnds.empty()) << c.what;
        EXPECT_EQ(v.suspects, c.suspects) << c.what;
        EXPECT_EQ(v.offTheRoad, c.offTheRoad) << c.what;
        EXPECT_TRUE(v.leadsOut[0] && v.leadsOut[5] && v.leadsOut[6]) << c.what;
        EXPECT_FALSE(v.leadsOut[1] || v.leadsOut[7]) << c.what;
        EXPECT_TRUE(judge(g, known, true).suspects.empty()) << "a finished search has no suspects";
    }
}

TEST(ExploreRoads, TheRoadToAStateIsTheMovesFromTheRoot) {
    StateGraph g;
    bool isNew = false;
    StateNode s;
    for (std::uint64_t state : {1u, 2u, 3u, 2u}) {
        s.state = state;
        const int parent = g.nodes.empty() ? -1 : static_cast<int>(g.nodes.size()) - 1;
        g.reach(s, parent, "move to " + std::to_string(state), isNew);
    }
    EXPECT_FALSE(isNew) << "a state met again is the same state";
    ASSERT_EQ(g.nodes.size(), 3u);
    EXPECT_EQ(g.road(2), (std::vector<std::string>{"move to 2", "move to 3"}));
    EXPECT_EQ(g.nodes[2].depth, 2);
}

}  // namespace
}  // namespace app::explore
