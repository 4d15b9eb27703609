/*
 * Grows a graph of room states in the order they are met and, once exploring stops, sorts the
 * explored ones by whether a road out is known. reach() files a state once under its number, and
 * road() follows parent links back to the root. judge() floods backwards over the moves, first
 * from the ways out and then from the unexplored states, and entries() thins a set to the nodes
 * where a road enters it. Node numbers are indices into `nodes`, so nodes must not be removed or
 * reordered.
 */
#include "app/explore/state_graph.h"

#include <algorithm>
#include <deque>

namespace app::explore {

int StateGraph::reach(const StateNode& found, int parent, const std::string& move, bool& isNew) {
    // The index offered is the one the node gets if it is new. A state met again keeps its first
    // parent and depth, so the parent links give shortest roads only if states are explored
    // breadth first.
    auto [it, inserted] = byState.emplace(found.state, static_cast<int>(nodes.size()));
    isNew = inserted;
    if (inserted) {
        StateNode n = found;
        n.parent = parent;
        n.move = move;
        n.depth = parent < 0 ? 0 : nodes[static_cast<std::size_t>(parent)].depth + 1;
        nodes.push_back(std::move(n));
    }
    return it->second;
}

std::vector<std::string> StateGraph::road(int node) const {
    std::vector<std::string> moves;
    // Stops at node 0, the root, whose road is empty. With parents 5 -> 2 -> 0 the loop collects
    // the moves into 5 and 2, and the reversal puts them in playing order.
    for (int n = node; n > 0; n = nodes[static_cast<std::size_t>(n)].parent)
        moves.push_back(nodes[static_cast<std::size_t>(n)].move);
    std::reverse(moves.begin(), moves.end());
    return moves;
}

namespace {

// Every node from which a road reaches one of `targets`, over the explored moves.
std::vector<bool> reaching(const StateGraph& graph, const std::vector<bool>& targets) {
    const std::size_t n = graph.nodes.size();
    // The moves turned around: back[j] holds the nodes with a move to j, so one flood covers all
    // targets.
    std::vector<std::vector<int>> back(n);
    for (std::size_t i = 0; i < n; ++i)
        for (int j : graph.nodes[i].next) back[static_cast<std::size_t>(j)].push_back(static_cast<int>(i));
    std::vector<bool> marked = targets;
    std::deque<int> todo;
    for (std::size_t i = 0; i < n; ++i)
        if (marked[i]) todo.push_back(static_cast<int>(i));
    while (!todo.empty()) {
        const int j = todo.front();
        todo.pop_front();
        for (int i : back[static_cast<std::size_t>(j)])
            if (!marked[static_cast<std::size_t>(i)]) {
                // Marked when queued, so a node is queued once and loops between states come to an
                // end.
                marked[static_cast<std::size_t>(i)] = true;
                todo.push_back(i);
            }
    }
    return marked;
}

// Whether every state within `reach` moves of the node was explored.
bool lookedAround(const StateGraph& graph, int node, int reach) {
    std::vector<std::pair<int, int>> todo{{node, 0}};
    std::unordered_set<int> seen{node};
    while (!todo.empty()) {
        auto [i, d] = todo.back();
        todo.pop_back();
        const StateNode& s = graph.nodes[static_cast<std::size_t>(i)];
        // A state outside the room has no moves left to explore and counts as looked at.
        if (s.outcome != Outcome::InRoom) continue;
        if (!s.expanded) return false;
        // States at the limit must be expanded themselves, but their moves are not followed.
        if (d == reach) continue;
        for (int j : s.next)
            if (seen.insert(j).second) todo.push_back({j, d + 1});
    }
    return true;
}

}  // namespace

Verdicts judge(const StateGraph& graph, const KnownRoad& known, bool finished) {
    const std::size_t n = graph.nodes.size();
    std::vector<bool> out(n), open(n);
    for (std::size_t i = 0; i < n; ++i) {
        const StateNode& s = graph.nodes[i];
        // A state the walkthrough leads out of is a target even if its own moves were not
        // explored.
        out[i] = s.outcome == Outcome::Escaped || known.leadsOut(s);
        // A state that left the room is neither out nor open, so one whose roads all end there
        // becomes a dead end.
        open[i] = s.outcome == Outcome::InRoom && !s.expanded;
    }
    Verdicts v;
    v.leadsOut = reaching(graph, out);
    const std::vector<bool> meetsTheUnexplored = reaching(graph, open);
    auto node = [&](int i) -> const StateNode& { return graph.nodes[static_cast<std::size_t>(i)]; };
    // Where the road to a state without a road out left the states that have one, and whether that move
    // was made in the middle of something that then ended otherwise.
    auto interrupted = [&](int i) {
        // Climbs to the first node of the road that has no road out; its parent still had one. If
        // even the root has none, p is -1 and nothing was interrupted.
        while (node(i).parent >= 0 && !v.leadsOut[static_cast<std::size_t>(node(i).parent)])
            i = node(i).parent;
        const int p = node(i).parent;
        return p >= 0 && node(p).busy &&
               (node(i).settles != node(i).calmSettles || node(i).settledProgress != node(i).calmProgress);
    };
    for (std::size_t i = 0; i < n; ++i) {
        const StateNode& s = graph.nodes[i];
        if (!s.expanded || v.leadsOut[i]) continue;
        // No road out and no unexplored state ahead is proof, even when the search was cut short.
        if (!meetsTheUnexplored[i]) {
            v.deadEnds.push_back(static_cast<int>(i));
        } else if (!finished && lookedAround(graph, static_cast<int>(i), kSuspectReach)) {
            if (interrupted(static_cast<int>(i)))
                v.suspects.push_back(static_cast<int>(i));
            else
                ++v.offTheRoad;
        }
    }
    return v;
}

std::vector<int> entries(const StateGraph& graph, const std::vector<int>& set) {
    std::unordered_set<int> in(set.begin(), set.end());
    std::vector<int> found;
    // The root's parent is -1, which is in no set of nodes, so a root in the set is an entry.
    for (int i : set)
        if (!in.count(graph.nodes[static_cast<std::size_t>(i)].parent)) found.push_back(i);
    return found;
}

}  // namespace app::explore
