// The level select strip: eighteen tiles, two a page, nine pages slid by two arrows; the tiles up to
// `selectCnt` are open and start their level.
#pragma once

#include <string>

namespace shell {

class Mainclass;

class LevelStrip {
  public:
    static constexpr int kPages = 9;
    static constexpr double kY = -24.9;
    static constexpr double kSlideSeconds = 1;

    // Page 1 sits at 60, so the step to page 2 is 1060 while every other step is 1000.
    static double pageX(int page) { return page == 1 ? 60 : -1000.0 * (page - 1); }
    static int pageOf(int level) { return (level + 1) / 2; }

    explicit LevelStrip(Mainclass& root) : root_(root) {}

    // On every arrival at the level select: the page of the level chosen last, its arrows, the tiles.
    void arrive();
    // Towards levels 1 and 2; pages are told apart by exact positions, so a press while the strip
    // moves does nothing.
    void nextfunction();
    // Towards levels 17 and 18.
    void prevlevelfun();
    void levelSelected(const std::string& tileName);

  private:
    void slideTo(double x);
    void setArrows(bool next, bool prev);

    Mainclass& root_;
};

}  // namespace shell
