// The options panel of the level host: pauses the level's clock and offers back to the level, the
// title screen, the level select, sound on or off and the level's walkthrough video.
#pragma once

namespace shell {

class Mainclass;

class OptionsPanel {
  public:
    static constexpr double kX = 600;
    static constexpr double kOpenY = 350;
    static constexpr double kClosedY = -350;  // above the stage
    static constexpr double kSlideSeconds = 0.5;

    explicit OptionsPanel(Mainclass& root) : root_(root) {}

    void optionsFunc();
    void closeOptionsPanel();
    void menuFunc();
    void optionsLevSel();
    void muteFunc();
    void walkFun();
    // A level's end leads to its page with the panel put away, as the menu and level-select buttons
    // leave the level; one opened during the exit's lead-in would otherwise stay open over the page.
    void putAwayIfOpen();

  private:
    void slide(double y);
    void leaveLevel();
    void putAway();

    Mainclass& root_;
};

}  // namespace shell
