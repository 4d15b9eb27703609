// The background tune and the player's mute choice, and following the app to the background and back.
#pragma once

#include "shell/services.h"

namespace shell {

class Music {
  public:
    Music(Sound& sound, Lifecycle& lifecycle) : sound_(sound), lifecycle_(lifecycle) {}
    ~Music() { stopListening(); }
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;

    // The title screen's arrival: silence everything, then the tune from its beginning unless muted.
    void restartTune();
    void startTuneUnlessMuted();
    void stopAll() { sound_.stopAll(); }
    // muteFunc's two halves; the choice lasts for the run only.
    void mute();
    void unmute();
    bool muted() const { return pauseSoundVar; }
    // Which frame the sound button shows when the options panel opens.
    bool soundButtonMuted() const { return soundVar; }

    // Background: stop all sounds; foreground: the tune again unless muted.
    void listenToLifecycle();
    void stopListening();

  private:
    Sound& sound_;
    Lifecycle& lifecycle_;
    bool pauseSoundVar = false;
    bool soundVar = false;
};

}  // namespace shell
