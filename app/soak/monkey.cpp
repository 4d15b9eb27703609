/*
 * Plays an optional walkthrough prefix and then the random events through one player on one game,
 * writing every command to the replay script ahead of playing it. The seed of the events and the
 * seed of the game are separate: after a prefix the game runs on the walkthrough seed while the
 * events still follow the run's own. The first failure ends the run and prints the command that
 * replays it.
 */
#include "app/soak/monkey.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#include "app/player/script.h"
#include "app/soak/event_stream.h"

namespace app::soak {

std::string runName(int level) {
    if (level == 0) return "shell";
    return std::string(level < 10 ? "level0" : "level") + std::to_string(level);
}

namespace {

// The walkthroughs are written for this game seed (their shuffles depend on it).
constexpr std::uint64_t kWalkthroughSeed = 1;

// The commands of the walkthrough up to the chosen line; a line the seed picks when none is given.
bool walkthroughPrefix(const MonkeyRun& run, std::vector<player::Command>& prefix, std::string& error) {
    player::Script script;
    std::vector<std::string> errors;
    if (!player::loadScript(run.from, script, errors)) {
        error = errors.empty() ? "cannot read " + run.from : errors.front();
        return false;
    }
    if (script.commands.empty()) {
        error = run.from + " has no commands";
        return false;
    }
    int last = run.fromLine;
    if (last == 0) {
        // A generator of its own, so the pick takes no draws from the event stream. It chooses
        // among commands, not lines, so a line that holds no command is never picked.
        std::mt19937_64 pick(run.seed);
        const auto& commands = script.commands;
        last = commands[std::uniform_int_distribution<std::size_t>(0, commands.size() - 1)(pick)].line;
    }
    for (const player::Command& c : script.commands)
        if (c.line <= last) prefix.push_back(c);
    return true;
}

}  // namespace

bool playMonkey(const MonkeySetup& setup, const MonkeyRun& run, std::ostream& out) {
    std::vector<player::Command> prefix;
    if (!run.from.empty()) {
        std::string error;
        if (!walkthroughPrefix(run, prefix, error)) {
            out << "monkey: " << error << "\n";
            return false;
        }
    }
    // Names the last command taken rather than the line asked for: level 7 with a fromLine of 6 in
    // that example gives "level07-from-line5".
    const std::string name =
        runName(run.level) + (prefix.empty() ? "" : "-from-line" + std::to_string(prefix.back().line));
    const std::string seed = std::to_string(run.seed);
    const std::uint64_t gameSeed = prefix.empty() ? run.seed : kWalkthroughSeed;
    const std::filesystem::path replay =
        std::filesystem::path(setup.replayDirectory) / ("monkey-" + name + "-seed" + seed + ".play");
    const std::string command = "plumbrook-play --seed " + std::to_string(gameSeed) +
                                (setup.packageFile.empty() ? "" : " --package " + setup.packageFile) + " " +
                                replay.string();
    // Opening truncates, so a script left by an earlier run of the same name and seed is replaced.
    std::ofstream script(replay);
    if (!script) {
        out << "monkey: cannot write the replay script " << replay.string() << "\n";
        return false;
    }
    script << "# Random play (" << name << ", seed " << seed << ", " << run.events
           << " events), replayed by\n#   " << command << "\n";

    HeadlessGame game(setup.library, gameSeed, setup.settings, setup.game);
    game.start();
    std::ostringstream dumps;
    player::Player player(game.runtime(), game, dumps);
    if (!prefix.empty()) script << "# " << run.from << " up to its line " << prefix.back().line << ":\n";
    for (const player::Command& c : prefix) {
        script << c.text << "\n";
        std::string failure;
        if (player.execute(c, failure)) continue;
        out << "monkey: " << name << ": the walkthrough failed at " << run.from << ":" << c.line << ":\n  "
            << failure << "\n  replay: " << command << "\n";
        return false;
    }
    script.flush();
    EventStream events(run.seed, run.level, setup.built);
    long inLevel = 0, escapes = 0;
    std::string screen;
    // Runs after each event that succeeded. inLevel counts events that end on a level, not visits;
    // escapes counts only the change to the escape page, for which `screen` keeps the label seen
    // after the event before.
    auto tally = [&] {
        shell::Mainclass* root = game.root();
        const std::string now = root ? root->currentLabel() : std::string();
        const bool ours = root && (run.level == 0 || root->lev == run.level);
        inLevel += ours && now == "addlevel";
        escapes += ours && now == "escapepage" && screen != now;
        screen = now;
    };
    for (long i = 1; i <= run.events; ++i) {
        const std::string line = events.next(game, player);
        // The event number goes into the line's comment, joining one that is there: "key back"
        // becomes "key back  # event 7", and a stray press ends in "# a stray press, event 7".
        script << line << (line.find('#') == std::string::npos ? "  # " : ", ") << "event " << i << "\n";
        // Flushed before the event is played, so that a crash in it still leaves its line in the
        // file.
        script.flush();
        player::Script parsed;
        std::vector<std::string> errors;
        std::string failure;
        // The text itself is parsed and played, not a command built beside it, so the run and its
        // replay read the same words. Anything but exactly one command counts as a failure.
        if (!player::parseScript(replay.string(), line, parsed, errors) || parsed.commands.size() != 1) {
            failure = "the monkey made a line the player cannot read: " + line;
        } else if (player.execute(parsed.commands.front(), failure)) {
            tally();
            continue;
        }
        out << "monkey: " << name << ", seed " << seed << ": event " << i << " of " << run.events << " ("
            << line << ") failed:\n  " << failure << "\n  replay: " << command << "\n";
        return false;
    }
    // Closed first, because some platforms refuse to remove a file that is still open.
    script.close();
    std::filesystem::remove(replay);
    out << "monkey: " << name << ", seed " << seed << ": " << run.events << " events (" << inLevel << " on "
        << (run.level == 0 ? "a level host" : "its level host") << ", " << escapes
        << " escape(s)), no fault\n";
    return true;
}

}  // namespace app::soak
