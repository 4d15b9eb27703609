// How the advert stand-in looks in the window: the banner at the bottom centre of the screen for the
// whole run, and a shown interstitial covering everything until a click closes it. A press that starts
// on the interstitial is its own and never reaches the game.
#pragma once

#include "platform/adverts.h"
#include "platform/sdl/clip_geometry.h"
#include "platform/sdl/input.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/stage_view.h"

namespace platform::sdl {

// The banner's place in output pixels: its size is in screen points, like a device's advert.
engine::Rect bannerRect(const StageView& view, int width, int height);

class AdvertOverlay {
  public:
    explicit AdvertOverlay(platform::StandInAdverts& adverts) : adverts_(adverts) {}

    // What the overlay shows: a change of it needs a new frame.
    struct Shown {
        platform::StandInAdverts::Banner banner;
        bool covering = false;
        bool operator==(const Shown&) const = default;
    };
    Shown shown() const { return {adverts_.banner(), covering()}; }
    void draw(SceneRenderer& renderer, const StageView& view) const;
    // Whether the overlay keeps this pointer action from the game; a click on the interstitial
    // closes it.
    bool takes(const InputAction& action);
    // A shown interstitial covers the whole window.
    bool covering() const {
        return adverts_.interstitial() == platform::StandInAdverts::Interstitial::Showing;
    }

  private:
    platform::StandInAdverts& adverts_;
    bool gamePress_ = false;     // a press the game received, whose release it must get too
    bool overlayPress_ = false;  // a press on the interstitial
};

}  // namespace platform::sdl
