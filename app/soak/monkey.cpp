#include "app/soak/monkey.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/player/script.h"
#include "app/soak/event_stream.h"

namespace app::soak {

std::string runName(int level) {
    if (level == 0) return "shell";
    return std::string(level < 10 ? "level0" : "level") + std::to_string(level);
}

bool playMonkey(const MonkeySetup& setup, const MonkeyRun& run, std::ostream& out) {
    const std::string name = runName(run.level);
    const std::string seed = std::to_string(run.seed);
    const std::filesystem::path replay =
        std::filesystem::path(setup.replayDirectory) / ("monkey-" + name + "-seed" + seed + ".play");
    const std::string command = "plumbrook-play --seed " + seed +
                                (setup.packageFile.empty() ? "" : " --package " + setup.packageFile) + " " +
                                replay.string();
    std::ofstream script(replay);
    if (!script) {
        out << "monkey: cannot write the replay script " << replay.string() << "\n";
        return false;
    }
    script << "# Random play (" << name << ", seed " << seed << ", " << run.events
           << " events), replayed by\n#   " << command << "\n";

    HeadlessGame game(setup.library, run.seed, setup.settings, setup.game);
    game.start();
    std::ostringstream dumps;
    player::Player player(game.runtime(), game, dumps);
    EventStream events(run.seed, run.level, setup.built);
    long inLevel = 0, escapes = 0;
    std::string screen;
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
        script << line << (line.find('#') == std::string::npos ? "  # " : ", ") << "event " << i << "\n";
        script.flush();
        player::Script parsed;
        std::vector<std::string> errors;
        std::string failure;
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
    script.close();
    std::filesystem::remove(replay);
    out << "monkey: " << name << ", seed " << seed << ": " << run.events << " events (" << inLevel << " on "
        << (run.level == 0 ? "a level host" : "its level host") << ", " << escapes
        << " escape(s)), no fault\n";
    return true;
}

}  // namespace app::soak
