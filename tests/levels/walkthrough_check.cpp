/*
 * Replays a script on a freshly built headless game and, after each command, asks the room checks
 * what cannot be pressed or is not parked. A failed load or command ends the run with finished
 * still false, while findings of the checks are collected and the run goes on. A caller therefore
 * has to look at both finished and problems.
 */
#include "tests/levels/walkthrough_check.h"

#include <sstream>

#include "app/headless_game.h"
#include "app/player/player.h"
#include "app/player/script.h"
#include "engine/scene.h"
#include "shell/settings.h"
#include "tests/room/pressables.h"

namespace levels::test {

WalkthroughRun playWalkthrough(const std::string& file, const std::vector<std::string>& sceneFiles) {
    WalkthroughRun run;
    engine::SceneLibrary library;
    engine::LoadResult loaded = engine::loadSceneFiles(sceneFiles, library);
    run.problems = loaded.errors;
    if (!loaded.ok()) return run;
    app::HeadlessGame game(library, 1, shell::defaultSettings());
    game.start();

    player::Script script;
    std::vector<std::string> errors;
    if (!player::loadScript(file, script, errors)) {
        run.problems.insert(run.problems.end(), errors.begin(), errors.end());
        return run;
    }
    std::ostringstream out;
    player::Player player(game.runtime(), game, out);
    for (const player::Command& c : script.commands) {
        const std::string where = "line " + std::to_string(c.line) + " (" + c.text + ")";
        std::string failure;
        if (!player.execute(c, failure)) {
            run.problems.push_back(where + ": " + failure + "\n" + player.dump());
            return run;
        }
        auto* room = dynamic_cast<room::Room*>(game.room());
        // The current clip may be missing or be no Room; the checks need one, so such a step is
        // tested by its command alone.
        if (!room) continue;
        for (const std::string& p : room::test::unpressable(game.runtime(), *room))
            run.problems.push_back("after " + where + ": " + p);
        for (const std::string& p : room::test::notParked(game.runtime(), *room))
            run.problems.push_back("after " + where + ": " + p);
    }
    run.finished = true;
    run.screen = game.screen();
    const auto& ads = game.fakes().adverts;
    // Shows that came before an advert was ready count too: one request and one such show make 2.
    run.interstitials = static_cast<int>(ads.requests().size()) + ads.shows() + ads.showsWhileNotReady();
    return run;
}

}  // namespace levels::test
