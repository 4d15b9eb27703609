/*
 * Shows a ready interstitial, otherwise requests one for a later call.
 */
#include "shell/advertising.h"

namespace shell {

void Advertising::interAdFun() {
    if (adverts_.isInterstitialReady())
        adverts_.showInterstitial();
    else
        adverts_.requestInterstitial(settings_.fullID);
}

}  // namespace shell
