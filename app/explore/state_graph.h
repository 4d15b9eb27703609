// The states a search has met and the moves between them, and what can be said of each once the
// search stops: which lead to the escape, which provably never can (dead ends), and which, with the
// search cut short, look as if they cannot (suspects).
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace app::explore {

enum class Outcome { InRoom, Escaped, LeftRoom };

struct StateNode {
    std::uint64_t state = 0;
    int parent = -1;   // on a shortest road from the root
    std::string move;  // from the parent
    int depth = 0;
    Outcome outcome = Outcome::InRoom;
    std::uint64_t progress = 0;         // roomProgress()
    bool busy = false;                  // the room has something scheduled at this moment
    bool settles = false;               // what the room scheduled runs out if the player waits
    std::uint64_t settledProgress = 0;  // the progress then
    // Entered while the room was busy: whether the same move made once the parent had settled lets the
    // room settle too, and to what progress.
    bool calmSettles = false;
    std::uint64_t calmProgress = 0;
    bool expanded = false;
    std::vector<int> next;  // every move's state, once expanded
};

struct StateGraph {
    std::vector<StateNode> nodes;
    std::unordered_map<std::uint64_t, int> byState;

    // The node of a state, made the child of `parent` when it is new; `isNew` says which.
    int reach(const StateNode& found, int parent, const std::string& move, bool& isNew);
    // The moves from the root to the node.
    std::vector<std::string> road(int node) const;
};

// How far the search behind a suspect looked: every state within this many moves of it explored.
inline constexpr int kSuspectReach = 2;

struct Verdicts {
    std::vector<bool> leadsOut;  // an explored road from it reaches the escape or a known state
    // Explored states none of whose roads reaches the escape although every state they reach was
    // explored: the room is lost there, whether or not the search finished.
    std::vector<int> deadEnds;
    // Explored states with no explored road out, whose every state within kSuspectReach moves was
    // explored, entered by a move made while the room was busy after which the room settles otherwise
    // than after the same move made once it is still (a press in the middle of a sequence that loses
    // its end): only when the search stopped at a
    // limit, as then nothing is proven.
    std::vector<int> suspects;
    // The other explored states with no explored road out and their surroundings explored: mostly the
    // room's steps taken in another order than the walkthrough's, whose road out is longer than the
    // search looked.
    std::size_t offTheRoad = 0;
};

// Where a walkthrough's road passes, from where it reaches the escape: its states, and the progress
// its states settle to. A state that settles to the progress of one of them is led out the same way,
// as views, pages and the selection are the player's to change.
struct KnownRoad {
    std::unordered_set<std::uint64_t> states;
    std::unordered_set<std::uint64_t> progress;
    bool leadsOut(const StateNode& s) const {
        return states.count(s.state) != 0 || (s.settles && progress.count(s.settledProgress) != 0);
    }
};

Verdicts judge(const StateGraph& graph, const KnownRoad& known, bool finished);

// The entries of a set of states: those whose parent on the road is not in it, the moves that lead
// into it.
std::vector<int> entries(const StateGraph& graph, const std::vector<int>& set);

}  // namespace app::explore
