// The banner shown for the whole run and the interstitial shown at chosen moments.
#pragma once

#include <string>

#include "shell/services.h"

namespace shell {

class Advertising {
  public:
    static constexpr int kBannerWidth = 320;
    static constexpr int kBannerHeight = 50;

    Advertising(Adverts& adverts, const Settings& settings) : adverts_(adverts), settings_(settings) {}

    // Once per run; the banner is never hidden, moved or refreshed.
    void showBanner() { adverts_.showBanner(settings_.bannerID, kBannerWidth, kBannerHeight); }
    // Interstitials are never loaded ahead: the first call of a run only asks for one.
    void interAdFun();

  private:
    Adverts& adverts_;
    const Settings& settings_;
};

}  // namespace shell
