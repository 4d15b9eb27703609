// The root clip `Mainclass`: its timeline holds the game's screens, and it owns everything that outlives
// one level (chosen level, clocks and scores, progress, options panel, exit dialog, music, adverts,
// links, downloads). Rooms, their clips and widgets reach the shell only through the members below.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/clip.h"
#include "engine/runtime.h"
#include "shell/advertising.h"
#include "shell/exit_dialog.h"
#include "shell/level_clocks.h"
#include "shell/level_strip.h"
#include "shell/links.h"
#include "shell/music.h"
#include "shell/options_panel.h"
#include "shell/room_host.h"
#include "shell/services.h"

namespace shell {

class Mainclass : public engine::Clip, public RoomHost {
    // Declared first so that the clips built from it (the empty `bgClip`) are destroyed before it.
    engine::Symbol emptySymbol_;

  public:
    // Runs the start-up: banner, back key, download addresses, hidden options blocker, progress read;
    // the display set-up and the perspective follow once the root is on the stage.
    Mainclass(const engine::ClipInit& init, Services& services, const Settings& settings);
    ~Mainclass() override;

    // The running built-in level (an empty clip until the first one starts); kept after the level is
    // left, and never a downloaded level.
    std::shared_ptr<engine::Clip> bgClip;
    // The level chosen last (1..18); the level strip opens on its page.
    int lev = 18;
    // How many level tiles are open; may reach 19 (every tile open).
    int selectCnt = 14;

    // Saves progress: opens tile lev + 1, keeps the first positive score and time of every level for
    // good, and flushes the store (inside inOneSave, at its end).
    void incFunc() override;
    // Runs `steps` with every save they make written in one flush at their end, so a game killed
    // meanwhile keeps all of what they save or none of it.
    void inOneSave(const std::function<void()>& steps);
    // Shows the progress store's notice for the player, if it has one.
    void tellStoreNotice();
    // scoreFunc1 .. scoreFunc18: stops clock `level` and scores it (14 to 17 take incFunc's steps
    // first), then saves as incFunc does, in one write with the new score, so a score the
    // level-complete page shows is never lost and never saved apart from the level's time and tile.
    void scoreFunc(int level);
    // A room's end: incFunc's steps, then scoreFunc, written in scoreFunc's one save.
    void completeLevel(int level) override;
    // timerFunc1 .. timerFunc18: one tick (one second) of clock `level`.
    void timerFunc(int level);
    // tId1 .. tId18: the handle of clock `level`'s repeating timer, 0 while it is stopped.
    engine::TimerId& tId(int level);
    // What a room does when it starts: clock `level` ticks every 1000 ms; a clock already running is
    // cancelled first, so a level never has two. While the options panel is open it stays stopped.
    void startClock(int level) override;
    // Cancels clock `level`; nothing happens when it is not running.
    void stopClock(int level) override;
    // Shows an interstitial advert when one is ready, else asks for one.
    void interAdFun() override;
    // Moves to a screen ("playPage", "levelpage", "addlevel", "escapepage", "scorepage", "compage")
    // and stops there.
    void jumpTo(const std::string& label) override;
    // Children of the level host (`ophide`, `options`) and the options blocker. Asked for on another
    // screen, the first two report an error and give a stand-in clip that is on no screen.
    engine::Clip& ophide() override;
    engine::Clip& options() override;
    engine::Clip& stopPanel() override;
    // Rooms 2 and 9 put item carriers on the root, above the screen; they stay for the rest of the run.
    void addToRoot(std::shared_ptr<engine::Clip> child) override;
    engine::Clip* runningRoom() const override { return bgClip.get(); }
    Random& random() const override { return services_.random; }
    Accelerometer& accelerometer() const override { return services_.accelerometer; }
    void stopAllSounds() override { music_.stopAll(); }
    void openWalkthrough(int level) override { links_.walkthrough(level); }
    int gameScore(int level) const { return clocks_.gameScore(level); }
    int timeCount(int level) const { return clocks_.timeCount(level); }

    // The injected services, for the rooms that need one directly (the accelerometer, the shuffle's
    // random source, the browser and sound of a few scene buttons).
    const Services& services() const { return services_; }
    const Settings& settings() const { return *settings_; }
    // Download address of levels 14 to 18 (index = level number; the others are empty).
    const std::string& levelUrl(int level) const;
    // The level host shows its level's room now: a built-in room was added, or a downloaded level's
    // package arrived. No clock runs for a level before, since nothing of it can be played.
    void levelShown();
    // Whether the level on the level host is being played (shown and not yet scored); only then does
    // closing the options panel start its clock again.
    bool levelInPlay() const;

  protected:
    void addedToStage() override;

  private:
    friend class OptionsPanel;

    void wireScreens();
    void arriveTitle();
    void arriveLevelSelect();
    void arriveLevelHost();
    void arriveLevelComplete();
    void arriveTotals();
    void startFunc();
    engine::Clip& screenChild(const char* name);

    Services services_;
    std::shared_ptr<const Settings> settings_;
    LevelClocks clocks_;
    Music music_;
    Advertising advertising_;
    Links links_;
    OptionsPanel optionsPanel_;
    ExitDialog exitDialog_;
    LevelStrip strip_;
    std::array<std::string, kLastLevel + 1> URLArray;
    std::shared_ptr<engine::Clip> missing_;  // stands in for a level-host child asked for elsewhere
    engine::TimerId noClock_ = 0;            // what tId() gives for a number that is no level
    bool displaySetUp_ = false;
    int savesHeld_ = 0;           // how many inOneSave calls are under way
    bool unflushedSave_ = false;  // a save inside them that is not yet on the disk
    // Where the level of the current level-host arrival stands.
    enum class LevelStage { Waiting, Shown, Scored };
    LevelStage levelStage_ = LevelStage::Waiting;
};

}  // namespace shell
