/*
 * Keeps a banner record and an interstitial that goes from None through Loading, Ready and Showing
 * back to None. A loop timer takes it from Loading to Ready; calls made in another state than the
 * one they need return without effect.
 */
#include "platform/adverts.h"

namespace platform {

StandInAdverts::StandInAdverts(shell::EventLoop& loop, Report report)
    : loop_(loop), report_(std::move(report)) {}

StandInAdverts::~StandInAdverts() {
    // The timer's callback captures this object, so it must not fire after destruction.
    if (loading_ != 0) loop_.cancel(loading_);
}

void StandInAdverts::showBanner(const std::string& unitId, int width, int height) {
    banner_ = Banner{true, width, height};
    report_("adverts: banner " + std::to_string(width) + "x" + std::to_string(height) + " for unit " +
            unitId);
}

void StandInAdverts::showInterstitial() {
    if (interstitial_ != Interstitial::Ready) return;
    interstitial_ = Interstitial::Showing;
    report_("adverts: interstitial shown");
}

void StandInAdverts::requestInterstitial(const std::string& unitId) {
    if (interstitial_ != Interstitial::None) return;
    interstitial_ = Interstitial::Loading;
    report_("adverts: interstitial requested for unit " + unitId);
    loading_ = loop_.after(kLoadMs, [this] {
        // Zero means no timer is pending, which the destructor relies on.
        loading_ = 0;
        interstitial_ = Interstitial::Ready;
    });
}

void StandInAdverts::dismiss() {
    if (interstitial_ == Interstitial::Showing) interstitial_ = Interstitial::None;
}

}  // namespace platform
