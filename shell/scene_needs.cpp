/*
 * Compares a fixed list of names with the root symbol of the scene library and returns the
 * mismatches as text. needs() groups the names by screen; checkShellScene turns each screen's
 * label into a frame and looks for the children there. It gathers problems rather than stopping at
 * the first, except when the root symbol itself is absent.
 */
#include "shell/scene_needs.h"

#include <optional>

#include "engine/names.h"
#include "shell/level_clocks.h"
#include "shell/services.h"

namespace shell {

namespace {

constexpr const char* kRoot = "Mainclass";

struct ScreenNeeds {
    const char* label;  // empty: children present on every screen
    std::vector<std::string> children;
};

std::vector<ScreenNeeds> needs() {
    std::vector<std::string> strip = {"coml.comlevel", "nextlevel", "prevlevel", "more_btn"};
    for (int n = kFirstLevel; n <= kLastLevel; ++n)
        strip.push_back("coml.comlevel." + engine::composeName("levl", n));
    return {
        {"",
         {"stopPanel", "optionsPanel.closeOp", "optionsPanel.menuBtn", "optionsPanel.levelSelectBtn",
          "optionsPanel.sound", "optionsPanel.walk_mc", "gamesClose_mc.veil", "gamesClose_mc.yes_btn",
          "gamesClose_mc.no_btn", "notice_txt"}},
        {"playPage", {"play_btn", "Rate_mc"}},
        {"levelpage", strip},
        {"addlevel", {"cont_mc", "loader_mc", "options", "ophide", "download_msg", "retry_btn"}},
        {"escapepage", {"levelscore_txt", "nextbtnn", "Rate_mc", "more_btn"}},
        {"scorepage", {"totaltime_mc", "totalscore_mc", "nextbtnn1", "Rate_mc", "more_btn"}},
        {"compage", {}},
    };
}

}  // namespace

std::vector<std::string> checkShellScene(const engine::SceneLibrary& library) {
    std::vector<std::string> problems;
    const engine::Symbol* root = library.find(kRoot);
    if (!root) return {std::string("no symbol '") + kRoot + "': the game has no root to start"};
    const std::string where = root->file + ": symbol '" + kRoot + "'";
    for (const ScreenNeeds& screen : needs()) {
        std::optional<int> frame;
        // An empty label leaves frame unset, which selects the every-screen test below.
        if (*screen.label) {
            frame = root->frameOf(screen.label);
            if (!frame) {
                problems.push_back(where + ": no screen label '" + screen.label + "'");
                // With no frame to look on, the screen's children are skipped, so one missing
                // label gives one problem.
                continue;
            }
        }
        for (const std::string& path : screen.children) {
            // Children of every screen are looked up on the first and last frames only: in a root
            // of 60 frames, on 1 and 60.
            const bool found =
                frame ? library.hasPath(*root, path, frame)
                      : library.hasPath(*root, path, 1) && library.hasPath(*root, path, root->frames);
            if (!found)
                problems.push_back(
                    where + ": no child '" + path + "' " +
                    (frame ? "on screen '" + std::string(screen.label) + "'" : "on every screen"));
        }
    }
    return problems;
}

}  // namespace shell
