// Pictures of the stage while the headless player plays a script: a PNG each time a command changes the
// screen, the view or a panel (a clip of the root or of the running room coming, going, or moving onto
// or off the stage), drawn off screen by the game's own renderer. Each picture's painting is checked as
// a player would look at it: no caption covered, every text readable. An index.html lists the pictures
// by script line with what the checks found.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "app/player/player.h"
#include "platform/sdl/offscreen.h"

namespace app {

class ShotRecorder {
  public:
    ShotRecorder(std::string directory, platform::sdl::OffscreenStage& stage, const player::Probe& probe);

    // The game as it starts, before the first command.
    void start(engine::Runtime& runtime);
    void afterCommand(const player::Command& command, engine::Runtime& runtime);
    // Writes the index. False, with every problem found written to `out` once, when a picture could not
    // be saved or a check failed.
    bool finish(const std::string& script, std::ostream& out);

  private:
    struct Shot {
        std::string file;
        int line = 0;
        std::string command;
        std::string where;  // screen and view
        std::vector<std::string> problems;
    };

    std::string signature(engine::Runtime& runtime) const;
    void take(engine::Runtime& runtime, int line, const std::string& command);

    std::string directory_;
    platform::sdl::OffscreenStage& stage_;
    const player::Probe& probe_;
    std::string last_;
    std::vector<Shot> shots_;
    std::vector<std::string> failures_;  // pictures that could not be saved
};

}  // namespace app
