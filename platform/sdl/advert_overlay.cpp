#include "platform/sdl/advert_overlay.h"

#include <cmath>

namespace platform::sdl {

namespace {

using Kind = InputAction::Kind;

}  // namespace

// A 320 by 50 banner at 2 pixels per point in a 1280 by 720 output becomes 640 by 100 pixels, with
// left 320 and top 620.
engine::Rect bannerRect(const StageView& view, int width, int height) {
    const double ppp = view.pixelsPerPoint();
    const double w = width * ppp, h = height * ppp;
    return {(view.outputWidth - w) / 2, view.outputHeight - h, w, h};
}

void AdvertOverlay::draw(SceneRenderer& renderer, const StageView& view) const {
    const double ppp = view.pixelsPerPoint();
    const auto& banner = adverts_.banner();
    if (banner.shown) {
        const engine::Rect r = bannerRect(view, banner.width, banner.height);
        renderer.fillRect(r, 0x3A3A3A, 1);
        // Negative growth insets the light fill by one point, which leaves the dark one visible as
        // a border.
        renderer.fillRect(grown(r, -ppp, -ppp), 0xF2F2EC, 1);
        renderer.drawCentredText("Advertisement", r.centre(), static_cast<int>(std::lround(14 * ppp)),
                                 0x505050, 1);
    }
    if (covering()) {
        const engine::Rect all{0, 0, static_cast<double>(view.outputWidth),
                               static_cast<double>(view.outputHeight)};
        renderer.fillRect(all, 0x101014, 1);
        const engine::Point c = all.centre();
        renderer.drawCentredText("Advertisement", {c.x, c.y - 24 * ppp},
                                 static_cast<int>(std::lround(36 * ppp)), 0xF0F0F0, 1);
        renderer.drawCentredText("Click to close", {c.x, c.y + 24 * ppp},
                                 static_cast<int>(std::lround(18 * ppp)), 0xB0B0B0, 1);
    }
}

bool AdvertOverlay::takes(const InputAction& action) {
    const bool showing = covering();
    switch (action.kind) {
        case Kind::PointerDown:
            if (showing) {
                overlayPress_ = true;
                return true;
            }
            gamePress_ = true;
            return false;
        case Kind::PointerUp:
            // Tested before the overlay's own press: if an interstitial appeared while the game
            // held a press, the release still goes to the game and does not dismiss the advert.
            if (gamePress_) {
                gamePress_ = false;
                return false;
            }
            if (!overlayPress_) return false;
            overlayPress_ = false;
            // The interstitial may have gone since the press; the release is kept all the same,
            // because the game never saw that press.
            if (showing) adverts_.dismiss();
            return true;
        case Kind::PointerMove:
            return showing;
        default:
            return false;
    }
}

}  // namespace platform::sdl
