// Our own stand-in for an advertising service: a banner that stays for the run and an interstitial
// that is ready a short while of game time after it was requested. The window draws them from the
// state exposed here and dismisses a shown interstitial on a click.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "shell/services.h"

namespace platform {

class StandInAdverts final : public shell::Adverts {
  public:
    using Report = std::function<void(const std::string&)>;
    enum class Interstitial { None, Loading, Ready, Showing };
    struct Banner {
        bool shown = false;
        int width = 0;
        int height = 0;
        bool operator==(const Banner&) const = default;
    };
    static constexpr std::int64_t kLoadMs = 2000;

    // `loop` must outlive this service.
    StandInAdverts(shell::EventLoop& loop, Report report);
    ~StandInAdverts() override;
    StandInAdverts(const StandInAdverts&) = delete;
    StandInAdverts& operator=(const StandInAdverts&) = delete;

    void showBanner(const std::string& unitId, int width, int height) override;
    bool isInterstitialReady() const override { return interstitial_ == Interstitial::Ready; }
    // Does nothing unless an interstitial is ready.
    void showInterstitial() override;
    // A request while one is loading, ready or showing changes nothing.
    void requestInterstitial(const std::string& unitId) override;

    // The player closed the shown interstitial.
    void dismiss();

    const Banner& banner() const { return banner_; }
    Interstitial interstitial() const { return interstitial_; }

  private:
    shell::EventLoop& loop_;
    Report report_;
    Banner banner_;
    Interstitial interstitial_ = Interstitial::None;
    shell::EventLoop::TimerToken loading_ = 0;
};

}  // namespace platform
