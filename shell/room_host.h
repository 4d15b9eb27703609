// What a room, its scene clips and its widgets need of the game's root: the narrow view of the shell they
// are given instead of the whole Mainclass. The root implements it; a room finds it above itself.
#pragma once

#include <memory>
#include <string>

#include "engine/clip.h"
#include "shell/services.h"

namespace shell {

class RoomHost {
  public:
    // The interstitial advert: shown when one is ready, else asked for.
    virtual void interAdFun() = 0;
    // Saves progress (the room's first start in levels 1 and 2).
    virtual void incFunc() = 0;
    // A room's end: progress saved and the level scored, in one write.
    virtual void completeLevel(int level) = 0;
    virtual void startClock(int level) = 0;
    virtual void stopClock(int level) = 0;
    // Moves the root to a screen ("escapepage", "scorepage" ...).
    virtual void jumpTo(const std::string& label) = 0;
    // The level host's cover over the root's buttons while a panel is open, the options button, and the
    // options panel's blocker.
    virtual engine::Clip& ophide() = 0;
    virtual engine::Clip& options() = 0;
    virtual engine::Clip& stopPanel() = 0;
    // Item carriers go onto the root, above the screen, and stay there.
    virtual void addToRoot(std::shared_ptr<engine::Clip> child) = 0;
    // The room the level host runs, or null.
    virtual engine::Clip* runningRoom() const = 0;
    // The services a few rooms use directly: the shuffle's random source, the tilt sensor, the sound.
    virtual Random& random() const = 0;
    virtual Accelerometer& accelerometer() const = 0;
    virtual void stopAllSounds() = 0;
    // The walkthrough video of a level, as the options panel opens it.
    virtual void openWalkthrough(int level) = 0;

  protected:
    ~RoomHost() = default;
};

}  // namespace shell
