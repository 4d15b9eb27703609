// Level 4 played in the whole game as the headless player plays it: the walkthrough is the level's one
// road, and a test plays it up to one of its marked lines ("#> name") to stand where it looks, then goes
// on through real taps. The game's invariants are checked after every turn, and every runtime error the
// game reports fails the test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless_game.h"
#include "app/player/player.h"
#include "engine/scene.h"
#include "room/room.h"

namespace levels::level04::test {

class Level4Test : public ::testing::Test {
  public:
    Level4Test();
    void TearDown() override;
    // A fresh game on its loading screen, the walkthrough not yet played.
    void restart();

    // Plays the walkthrough from its start up to the line marked "#> mark", which it does not play.
    void playTo(const std::string& mark);
    // Starts the game and enters level 4 the way the walkthrough does; ends on "bg1" with the room started.
    void startLevel() { playTo("bureau"); }

    // Presses and releases at the centre of the one shown clip of that name (a dotted path's tail), through
    // real hit testing; false (with the reason recorded) when it is missing, ambiguous or covered.
    bool tap(const std::string& name);
    // A press on the clip that is released elsewhere: a press-down with no click.
    bool pressOnly(const std::string& name);
    void wait(engine::Millis ms);
    // Back to a wall (bg1 or bg2) through the back button, then along the hotspots given.
    void walk(const std::string& wall, const std::vector<std::string>& hotspots = {});
    // Selects the item in the bar, paging to it first.
    void select(int item);
    void use(int item, const std::string& target);
    void openPanel(int item);
    void closePanel(const std::string& close);

    room::Room& room();
    engine::Clip& clip(const std::string& name);
    bool shown(const std::string& name);
    int frame(const std::string& name) { return clip(name).currentFrame(); }
    // A declared flag or a framework field by its game name (panelvar1, scount1, pos3.objectId ...).
    int flag(const std::string& name);
    std::string view() { return room().currentView(); }
    int interstitials();
    // The slot of the item, 0 when it is not in the bar.
    int slotOf(int item);

  private:
    void failOnRuntimeErrors();

  protected:
    engine::SceneLibrary library_;
    std::unique_ptr<app::HeadlessGame> game_;
    std::ostringstream out_;
    std::unique_ptr<player::Player> player_;
    player::Script walkthrough_;
    std::size_t played_ = 0;  // the walkthrough's commands played so far
};

}  // namespace levels::level04::test
