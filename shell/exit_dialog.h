// The exit dialog that the device's back key opens over any screen: yes quits, no fades it away.
#pragma once

#include "engine/clip.h"
#include "engine/events.h"
#include "engine/tweens.h"

namespace shell {

class Mainclass;
class Music;

class ExitDialog {
  public:
    static constexpr double kShownX = 550;
    static constexpr double kShownY = 317.95;
    static constexpr double kParkedY = 1500;  // below the stage
    static constexpr double kFadeSeconds = 0.7;

    ExitDialog(Mainclass& root, Music& music) : root_(root), music_(music) {}

    // Listens for the back key on the whole application for the rest of the run.
    void listen();
    void handleKeys(engine::InputEvent& event);
    void yesFunclose1();
    void noFunclose1();

  private:
    static void veilTakesPresses(engine::Clip& dialog, bool takes);

    Mainclass& root_;
    Music& music_;
    engine::TweenId fade_ = 0;
};

}  // namespace shell
