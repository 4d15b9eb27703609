/*
 * Searches a room breadth first by forking the game. The parent process plays up to the root and
 * stays there; for each queued state a child replays the road from the root, and each move from
 * that state runs in a child of its own. Children answer in lines of text marked "M", "D", "S" and
 * "F", which explore reads back into a StateGraph, queueing new states. When the queue is empty or
 * a limit is reached, judge gives the verdicts and the report writes roads as scripts.
 */
#include "app/explore/explorer.h"

#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <unordered_set>
#include <vector>

#include "app/explore/forked.h"
#include "app/explore/moves.h"
#include "app/explore/room_state.h"
#include "app/explore/state_graph.h"
#include "app/soak/event_stream.h"
#include "app/soak/monkey.h"

namespace app::explore {

namespace {

// The most dead ends and suspects printed one by one; the others are counted.
constexpr std::size_t kShown = 10;

std::string hex(std::uint64_t v) {
    std::ostringstream s;
    s << std::hex << std::setw(16) << std::setfill('0') << v;
    return s.str();
}

// The screen is looked at before the room, so an escape screen counts as Escaped even while a room
// is still there.
Outcome outcomeOf(HeadlessGame& game) {
    const std::string screen = game.screen();
    if (screen == "escapepage" || screen == "scorepage" || screen == "compage") return Outcome::Escaped;
    return game.room() ? Outcome::InRoom : Outcome::LeftRoom;
}

char letter(Outcome o) { return o == Outcome::InRoom ? 'r' : o == Outcome::Escaped ? 'e' : 'l'; }

Outcome fromLetter(char c) {
    return c == 'e' ? Outcome::Escaped : c == 'l' ? Outcome::LeftRoom : Outcome::InRoom;
}

// Goes through the script parser, as a written script will. A line that parses to no command or to
// several is refused.
bool play(player::Player& player, const std::string& line, std::string& failure) {
    player::Script parsed;
    std::vector<std::string> errors;
    if (!player::parseScript("move", line, parsed, errors) || parsed.commands.size() != 1) {
        failure = "the explorer made a line the player cannot read: " + line;
        return false;
    }
    return player.execute(parsed.commands.front(), failure);
}

// Lets what the room scheduled run out, as a player who waits: false when it never does.
bool settle(HeadlessGame& game) {
    // Patience is game time counted from the call: started at 5000, an event due at 125000 still
    // runs and one due at 125001 gives false. Without this bound a room with a looping clip or a
    // repeating timer would keep the loop going for ever.
    constexpr engine::Millis kPatience = 120000;
    const engine::Millis until = game.runtime().now() + kPatience;
    for (auto next = nextRoomEvent(game); next; next = nextRoomEvent(game)) {
        if (*next > until || outcomeOf(game) != Outcome::InRoom) return false;
        game.runtime().advanceTo(*next);
    }
    return outcomeOf(game) == Outcome::InRoom;
}

// A state as a child reports it: "state outcome progress busy|still", then the progress once the room has
// settled ("-" when it never does). Settling is the last thing the child does: it changes the game.
std::string record(HeadlessGame& game) {
    std::string text = hex(roomState(game)) + " " + letter(outcomeOf(game)) + " " + hex(roomProgress(game)) +
                       (nextRoomEvent(game) ? " busy " : " still ");
    return text + (settle(game) ? hex(roomProgress(game)) : std::string("-"));
}

// Leaves node untouched when one of the first five fields is missing or has the wrong length. The
// sixth, which only afterMove adds, may be absent: records of the root and of the walkthrough stop
// at five, and calmSettles is then false, as it is for "-".
bool parseRecord(const std::string& text, StateNode& node) {
    std::istringstream in(text);
    std::string state, outcome, progress, busy, settled;
    if (!(in >> state >> outcome >> progress >> busy >> settled) || state.size() != 16 ||
        outcome.size() != 1 || progress.size() != 16)
        return false;
    node.busy = busy == "busy";
    node.state = std::stoull(state, nullptr, 16);
    node.outcome = fromLetter(outcome[0]);
    node.progress = std::stoull(progress, nullptr, 16);
    node.settles = settled != "-";
    if (node.settles) node.settledProgress = std::stoull(settled, nullptr, 16);
    std::string calm;
    node.calmSettles = (in >> calm) && calm.size() == 16;
    if (node.calmSettles) node.calmProgress = std::stoull(calm, nullptr, 16);
    return true;
}

// What one move's child writes: "S " and the record, then "D line" for each drag its press starts; or
// "F what failed".
std::string afterMove(HeadlessGame& game, player::Player& player, const Move& move) {
    // The same move made once the room has settled, for comparison: "-" when it then settles
    // nowhere or cannot be made.
    std::string calm = "-";
    if (nextRoomEvent(game)) {
        std::string text, error;
        // This runs in a child, and before the real move, because settling and playing change the
        // game that the move still needs in its present state. A child that fails leaves calm at
        // "-" and is not counted as a fault.
        if (inChild(
                [&] {
                    std::string failure;
                    if (!settle(game) || !play(player, move.line, failure) || !settle(game))
                        return std::string("-");
                    return hex(roomProgress(game));
                },
                text, error))
            calm = text;
    }
    std::string failure;
    std::vector<std::string> drags;
    if (move.press) {  // the drags first: the record lets time run
        // Errors already listed belong to the road; only one added by the press fails the move.
        // With 3 before and 4 after, errors[3] is the one told.
        const std::size_t before = game.runtime().diagnostics().errors().size();
        drags = pressAndFindDrags(game, player, *move.press);
        const auto& errors = game.runtime().diagnostics().errors();
        if (errors.size() > before) failure = "the game reported an error: " + errors[before];
    } else {
        play(player, move.line, failure);
    }
    if (!failure.empty()) return "F " + failure + "\n";
    std::string text;
    for (const std::string& d : drags) text += "D " + d + "\n";
    return text + "S " + record(game) + " " + calm + "\n";
}

// What a state's child writes: "M line" and its result for every move from the state.
std::string expand(HeadlessGame& game, player::Player& player, const std::vector<std::string>& road) {
    // The child starts at the root and replays the whole road to get to its state. If a line fails
    // there, no moves are tried and the failure goes back under that line.
    for (const std::string& line : road) {
        std::string failure;
        if (!play(player, line, failure)) return "M " + line + "\nF replaying the road: " + failure + "\n";
    }
    std::string text;
    // Each move gets its own child of this one, so all of them start from the same state and none
    // sees what another did. A child that dies becomes an "F" line and the other moves still run.
    auto one = [&](const Move& move) {
        std::string result, error;
        if (!inChild([&] { return afterMove(game, player, move); }, result, error))
            result = "F " + error + "\n";
        text += "M " + move.line + "\n" + result;
        return result;
    };
    for (const Move& move : movesFrom(game, player)) {
        std::istringstream result(one(move));
        // A press's drags are tried straight after it. They carry a null press, so afterMove plays
        // them as lines and they give no further "D" lines, which is why one level of this loop is
        // enough.
        for (std::string line; std::getline(result, line);)
            if (line.rfind("D ", 0) == 0) one({line.substr(2), nullptr});
    }
    return text;
}

// Something that went wrong going on from node `from`; `move` is empty when the node's whole child
// ended badly and no single move is known.
struct Fault {
    int from;
    std::string move;
    std::string what;
};

struct Prefix {
    std::vector<std::string> lines;          // the road to the root, as the script replays it
    std::vector<player::Command> remainder;  // a walkthrough's lines after the root
    std::string where;                       // the root, in words
};

// Plays in this process, not in a child, so that every later fork starts from the root. Each line
// played is also kept in prefix.lines, since a written script must repeat it to get to the same
// place.
bool reachRoot(HeadlessGame& game, player::Player& player, const ExploreRun& run, Prefix& prefix,
               std::string& error) {
    std::string failure;
    if (!run.from.empty()) {
        player::Script script;
        std::vector<std::string> errors;
        if (!player::loadScript(run.from, script, errors)) {
            error = errors.empty() ? "cannot read " + run.from : errors.front();
            return false;
        }
        soak::EventStream where(run.seed, run.level, [](int) { return true; });
        bool rooted = false;
        for (const player::Command& c : script.commands) {
            // Lines after the root are kept but not played, as playing them would move the game
            // off the root.
            if (rooted) {
                prefix.remainder.push_back(c);
                continue;
            }
            if (!player.execute(c, failure)) {
                error = run.from + ":" + std::to_string(c.line) + ": " + failure;
                return false;
            }
            prefix.lines.push_back(c.text);
            rooted = run.fromLine > 0 ? c.line >= run.fromLine : where.inTheLevel(game);
            if (rooted) prefix.where = run.from + ":" + std::to_string(c.line);
        }
        if (!rooted) {
            error = run.from + " never reaches " +
                    (run.fromLine > 0 ? "line " + std::to_string(run.fromLine)
                                      : "level " + std::to_string(run.level));
            return false;
        }
    } else {
        soak::EventStream events(run.seed, run.level, [](int) { return true; });
        for (int steps = 0; !events.inTheLevel(game); ++steps) {
            auto line = events.findTheLevel(game, player);
            if (!line || steps == 200) {
                error = "no way to level " + std::to_string(run.level) + " from the screen \"" +
                        game.screen() + "\"";
                return false;
            }
            if (!play(player, *line, failure)) {
                error = *line + ": " + failure;
                return false;
            }
            prefix.lines.push_back(*line);
        }
        prefix.where = "the room's start";
    }
    // The room comes a moment after its host: the root is the instant it is there.
    for (engine::Millis when = 0; !game.room() && game.runtime().nextDeadline(when);) {
        // Advances deadline by deadline: with the clock at 1200 and the next one at 1500 the line
        // is "wait 300". Keeping it in prefix.lines makes the written scripts wait the same way.
        const std::string line = "wait " + std::to_string(when - game.runtime().now());
        if (!play(player, line, failure)) {
            error = line + ": " + failure;
            return false;
        }
        prefix.lines.push_back(line);
    }
    if (!game.room() || outcomeOf(game) != Outcome::InRoom) {
        error = "no room is shown at " + prefix.where;
        return false;
    }
    return true;
}

// The states the walkthrough's own road passes after the root: it reaches the escape from each.
KnownRoad walkthroughRoad(HeadlessGame& game, player::Player& player, const Prefix& prefix,
                          std::string& error) {
    KnownRoad known;
    if (prefix.remainder.empty()) return known;
    std::string text;
    // The remainder is played in a child, which leaves this process at the root. Inside it each
    // record is taken in a further child, because record settles the room and would upset the
    // timing of the commands that follow.
    inChild(
        [&] {
            std::string out;
            for (const player::Command& c : prefix.remainder) {
                std::string failure;
                // The leading "!" makes inChild fail with the rest as error, on which explore
                // gives up.
                if (!player.execute(c, failure))
                    return "!the walkthrough fails at line " + std::to_string(c.line) + ": " + failure;
                if (outcomeOf(game) != Outcome::InRoom) break;
                std::string text, why;
                if (!inChild([&] { return record(game); }, text, why)) return "!" + why;
                out += text + "\n";
            }
            return out;
        },
        text, error);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        StateNode s;
        if (!parseRecord(line, s)) continue;
        known.states.insert(s.state);
        if (s.settles) known.progress.insert(s.settledProgress);
    }
    return known;
}

std::string levelName(int level) { return soak::runName(level); }

// Writes the road to the node as a script; gives its path.
std::string writeRoad(const ExploreRun& run, const Prefix& prefix, const StateGraph& graph, int node,
                      const std::string& kind, int number, const std::string& extra = {}) {
    const std::filesystem::path file =
        std::filesystem::path(run.replays) /
        ("explore-" + levelName(run.level) + "-" + kind + "-" + std::to_string(number) + ".play");
    std::ofstream out(file);
    out << "# The explorer's road to a " << kind << " of " << levelName(run.level) << " (from "
        << prefix.where << ", game seed " << run.seed << "), replayed by\n#   plumbrook-play --seed "
        << run.seed << " " << file.string() << "\n# The road to the root:\n";
    for (const std::string& line : prefix.lines) out << line << "\n";
    out << "# The explorer's moves:\n";
    for (const std::string& line : graph.road(node)) out << line << "\n";
    // For a fault this is the failing move, which gave no state and so is not on the graph's road.
    out << extra;
    return file.string();
}

std::string roadText(const StateGraph& graph, int node) {
    std::string text;
    for (const std::string& line : graph.road(node)) text += (text.empty() ? "" : " | ") + line;
    return text.empty() ? "(the root)" : text;
}

}  // namespace

bool explore(const ExploreSetup& setup, const ExploreRun& run, std::ostream& out) {
    const auto began = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    };
    const std::string name = "explore " + levelName(run.level);

    HeadlessGame game(setup.library, run.seed, setup.settings, setup.game);
    game.start();
    std::ostringstream dumps;
    player::Player player(game.runtime(), game, dumps);
    Prefix prefix;
    std::string error;
    if (!reachRoot(game, player, run, prefix, error)) {
        out << name << ": " << error << "\n";
        return false;
    }
    // Past this point this process's game is not moved again; every child is forked from it at the
    // root.
    const KnownRoad known = walkthroughRoad(game, player, prefix, error);
    if (!error.empty()) {
        out << name << ": " << error << "\n";
        return false;
    }

    StateGraph graph;
    bool isNew = false;
    StateNode root;
    {
        std::string text;
        if (!inChild([&] { return record(game); }, text, error) || !parseRecord(text, root)) {
            out << name << ": cannot read the root's state: " << error << "\n";
            return false;
        }
    }
    // The root has no parent, hence -1, and must be the first state reached, as the queue starts
    // with node 0.
    graph.reach(root, -1, "", isNew);
    std::deque<int> queue{0};
    std::vector<Fault> faults;
    long moves = 0, explored = 0;
    std::string stopped;
    // An empty queue ends the loop before the limits are looked at, so a search whose last state
    // falls exactly on a limit still counts as finished.
    while (!queue.empty()) {
        if (run.states > 0 && explored >= run.states) {
            stopped = "the limit of " + std::to_string(run.states) + " states";
            break;
        }
        // Looked at between batches only, so the search can run over by the time one batch takes.
        if (run.seconds > 0 && elapsed() >= run.seconds) {
            std::ostringstream s;
            s << "the limit of " << run.seconds << " s";
            stopped = s.str();
            break;
        }
        std::vector<int> batch;
        // Takes at least one state even for jobs of 0, and no more than the states limit leaves:
        // with 98 explored, a limit of 100 and 4 jobs, two are taken. Taking them from the front
        // keeps the search breadth first.
        while (!queue.empty() && static_cast<int>(batch.size()) < std::max(1, run.jobs) &&
               (run.states == 0 || explored + static_cast<long>(batch.size()) < run.states)) {
            batch.push_back(queue.front());
            queue.pop_front();
        }
        Children children;
        for (int node : batch) {
            const std::vector<std::string> road = graph.road(node);
            // The child has its own copy of road from the fork, so the reference holds after this
            // pass of the loop ends. If a start fails, returning destroys children, which waits
            // for those already running.
            if (!children.start([&] { return expand(game, player, road); }, error)) {
                out << name << ": " << error << "\n";
                return false;
            }
        }
        // Texts come back in start order, so texts[b] belongs to batch[b] whichever child ended
        // first. Merging them in that order meets the states in the same order for any number of
        // jobs.
        const std::vector<std::string> texts = children.collect();
        for (std::size_t b = 0; b < batch.size(); ++b) {
            const int from = batch[b];
            graph.nodes[static_cast<std::size_t>(from)].expanded = true;
            ++explored;
            // The child died as a whole: what it had found is lost, so the node counts as explored
            // and gets one fault without a move.
            if (!texts[b].empty() && texts[b].front() == '!') {
                faults.push_back({from, "", texts[b].substr(1)});
                continue;
            }
            std::istringstream lines(texts[b]);
            std::string move;
            for (std::string line; std::getline(lines, line);) {
                // An "M" line names the move that the "F" and "S" lines after it belong to. "D"
                // lines match no branch here, as expand has already tried those drags.
                if (line.rfind("M ", 0) == 0) {
                    move = line.substr(2);
                    ++moves;
                } else if (line.rfind("F ", 0) == 0) {
                    faults.push_back({from, move, line.substr(2)});
                } else if (StateNode found; line.rfind("S ", 0) == 0 && parseRecord(line.substr(2), found)) {
                    const int to = graph.reach(found, from, move, isNew);
                    // A move that leads back to its own state is no edge.
                    if (to != from) graph.nodes[static_cast<std::size_t>(from)].next.push_back(to);
                    // Escapes and other ways out of the room become nodes but are not queued, so
                    // they are never expanded.
                    if (isNew && found.outcome == Outcome::InRoom) queue.push_back(to);
                }
            }
        }
    }
    const bool finished = stopped.empty();
    const Verdicts verdicts = judge(graph, known, finished);

    long escapes = 0, onTheWalkthrough = 0, leadOut = 0;
    int deepest = 0;
    for (std::size_t i = 0; i < graph.nodes.size(); ++i) {
        const StateNode& s = graph.nodes[i];
        escapes += s.outcome == Outcome::Escaped;
        onTheWalkthrough += known.leadsOut(s);
        // Only expanded states count, so the escapes themselves are not in this sum.
        leadOut += s.expanded && verdicts.leadsOut[i];
        if (s.expanded) deepest = std::max(deepest, s.depth);
    }
    out << std::fixed << std::setprecision(1);
    out << name << " from " << prefix.where << ": " << explored << " states explored, " << moves << " moves, "
        << (finished ? "finished: every reachable state explored" : "stopped at " + stopped) << ", "
        << elapsed() << " s\n";
    out << "  " << graph.nodes.size() << " states met, " << deepest << " moves deep; " << escapes
        << " escape(s) reached; " << onTheWalkthrough << " state(s) on the walkthrough's road; " << leadOut
        << " explored state(s) with a road out found\n";
    for (std::size_t k = 0; k < faults.size() && k < kShown; ++k) {
        const Fault& f = faults[k];
        const std::string file = writeRoad(run, prefix, graph, f.from, "fault", static_cast<int>(k + 1),
                                           f.move.empty() ? "" : f.move + "\n");
        out << "  fault " << k + 1 << ": " << f.what << "\n    after " << roadText(graph, f.from)
            << (f.move.empty() ? "" : " | " + f.move) << "\n    road: " << file << "\n";
    }
    // Counts the whole set but writes a road only for the first ten entries: with 14 it prints 10
    // and then "... and 4 more".
    auto list = [&](const std::vector<int>& set, const std::string& kind, const std::string& meaning) {
        const std::vector<int> first = entries(graph, set);
        out << "  " << kind << "s: " << set.size() << " state(s), entered by " << first.size() << " move(s)"
            << (set.empty() ? "" : " (" + meaning + ")") << "\n";
        for (std::size_t k = 0; k < first.size() && k < kShown; ++k) {
            const std::string file = writeRoad(run, prefix, graph, first[k], kind, static_cast<int>(k + 1));
            out << "  " << kind << " " << k + 1 << ": " << roadText(graph, first[k]) << "\n    road: " << file
                << "\n";
        }
        if (first.size() > kShown) out << "  ... and " << first.size() - kShown << " more\n";
    };
    list(verdicts.deadEnds, "dead end", "every state they reach was explored and none is the escape");
    if (!finished)
        list(verdicts.suspects, "suspect",
             "no explored road to the escape or the walkthrough's road, with every state within " +
                 std::to_string(kSuspectReach) +
                 " moves explored, entered by a move made while the room had something scheduled after which "
                 "it settles "
                 "otherwise than after the same move made once it is still");
    if (!finished)
        out << "  off the walkthrough's road, not judged: " << verdicts.offTheRoad
            << " state(s) with no explored road out entered otherwise (the room's steps in another order)\n";
    // Suspects and states not judged are reported but leave the result true, as does a search
    // stopped by a limit.
    return verdicts.deadEnds.empty() && faults.empty();
}

}  // namespace app::explore
