// Level 4 played in the whole game as the headless player plays it: the walkthrough is the level's one
// road, and a test plays it up to one of its marked lines ("#> name") to stand where it looks, then goes
// on through real taps. Clips are named as the player names them, by the tail of their dotted path. The
// game's invariants are checked after every turn, and every runtime error the game reports fails the
// test.
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/soak/invariants.h"
#include "tests/levels/level_fixture.h"

namespace levels::level04::test {

class Level4Test : public levels::test::LevelTest {
  public:
    Level4Test();
    ~Level4Test() override;
    // A fresh game on its loading screen, the walkthrough not yet played.
    void restart();

    // Plays the walkthrough on from where it stands up to the line marked "#> mark", which it does not
    // play.
    void playTo(const std::string& mark);
    // Starts the game and enters level 4 the way the walkthrough does; ends on "bg1" with the room started.
    void startLevel() { playTo("bureau"); }

    // Presses and releases at the centre of the one shown clip of that name (a dotted path's tail), through
    // real hit testing; false (with the reason recorded) when it is missing, ambiguous or covered.
    bool tap(const std::string& name);
    // A press on the clip that is released elsewhere: a press-down with no click.
    bool pressOnly(const std::string& name);
    void wait(engine::Millis ms) { advance(ms); }
    // Back to a wall (bg1 or bg2) through the back button, then along the hotspots given.
    void walk(const std::string& wall, const std::vector<std::string>& hotspots = {});
    // Selects the item in the bar, paging to it first.
    void select(int item);
    void use(int item, const std::string& target);
    void openPanel(int item);
    void closePanel(const std::string& close);

    engine::Clip& clip(const std::string& name);
    bool shown(const std::string& name);
    int frame(const std::string& name) { return clip(name).currentFrame(); }
    // A declared flag or a framework field by its game name (panelvar1, scount1, pos3.objectId ...).
    int flag(const std::string& name);
    // The slot of the item, 0 when it is not in the bar.
    int slotOf(int item);
    // For the tables of steps the tests run on the fixture.
    using LevelTest::room;
    using LevelTest::view;

  protected:
    player::Script walkthrough_;
    std::unique_ptr<player::Player> player_;

  private:
    std::unique_ptr<app::soak::Invariants> invariants_;
    std::unique_ptr<levels::test::GameProbe> probe_;
    std::ostringstream out_;
    std::size_t played_ = 0;  // the walkthrough's commands played so far
};

}  // namespace levels::level04::test
