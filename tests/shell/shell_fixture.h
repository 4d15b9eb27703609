// The whole game on the shell's scene data with stand-ins for the rooms, for the shell's tests: start
// it, play it through real hit testing, and look at what the fakes saw.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/shell.h"
#include "tests/support/game_fixture.h"

namespace shell::test {

// The bytes the test level server serves as the package of a level 14..18; the test settings carry
// their (fake) digests.
std::vector<std::uint8_t> packageBytes(int level);
Settings testSettings();
// The shell's scene file and the stand-in rooms.
std::vector<std::string> shellSceneFiles();

class ShellTest : public app::test::GameTest {
  protected:
    ShellTest();

    // The loading screen's 100 frames and its second's wait, ending on the title.
    void startToTitle();
    void toLevelSelect();
    // From the level select: tap the tile of `level` and let the level start.
    void startLevel(int level);

    // Press and release at the centre of a shown clip (dotted path below the root); fails when the
    // press would hit something else there.
    void tap(const std::string& path);
    void back();
    engine::Clip& clip(const std::string& path);
    bool shown(const std::string& path);
    std::string screen() const { return root->currentLabel(); }
};

}  // namespace shell::test
