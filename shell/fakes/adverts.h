// An advertising service that records every call; whether an interstitial is ready is up to the test.
#pragma once

#include <string>
#include <vector>

#include "shell/services.h"

namespace shell::fakes {

class RecordingAdverts final : public Adverts {
  public:
    struct Banner {
        std::string unitId;
        int width = 0;
        int height = 0;
    };

    void showBanner(const std::string& unitId, int width, int height) override;
    bool isInterstitialReady() const override { return ready_; }
    // Showing uses the ready advert up, as the real service does.
    void showInterstitial() override;
    void requestInterstitial(const std::string& unitId) override { requests_.push_back(unitId); }

    void setReady(bool ready) { ready_ = ready; }
    const std::vector<Banner>& banners() const { return banners_; }
    const std::vector<std::string>& requests() const { return requests_; }
    // Shows asked for while an advert was ready; showsWhileNotReady() counts the others.
    int shows() const { return shows_; }
    int showsWhileNotReady() const { return showsNotReady_; }

  private:
    std::vector<Banner> banners_;
    std::vector<std::string> requests_;
    int shows_ = 0;
    int showsNotReady_ = 0;
    bool ready_ = false;
};

}  // namespace shell::fakes
