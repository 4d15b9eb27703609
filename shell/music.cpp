/*
 * Starts and silences the background tune, with one flag deciding at each start, those on
 * activation included, whether it sounds.
 */
#include "shell/music.h"

namespace shell {

void Music::restartTune() {
    sound_.stopAll();
    startTuneUnlessMuted();
}

void Music::startTuneUnlessMuted() {
    if (!pauseSoundVar) sound_.playTune();
}

void Music::mute() {
    pauseSoundVar = true;
    sound_.stopAll();
    soundVar = true;
}

void Music::unmute() {
    pauseSoundVar = false;
    sound_.playTune();
    soundVar = false;
}

void Music::listenToLifecycle() {
    // Both handlers hold this object's address, so stopListening must clear them before it is
    // destroyed.
    lifecycle_.onActivate([this] { startTuneUnlessMuted(); });
    lifecycle_.onDeactivate([this] { sound_.stopAll(); });
}

void Music::stopListening() {
    lifecycle_.onActivate({});
    lifecycle_.onDeactivate({});
}

}  // namespace shell
