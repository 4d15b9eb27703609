// The outgoing links, all fixed at build time, handed to the device's browser without waiting.
#pragma once

#include <memory>
#include <string>

#include "shell/services.h"

namespace shell {

class Links {
  public:
    // Scene clips keep their links past any one owner of the settings, hence the shared settings.
    Links(Browser& browser, std::shared_ptr<const Settings> settings)
        : browser_(browser), settings_(std::move(settings)) {}

    void rateFun() const { browser_.open(settings_->gameStorePage); }
    // The game's store page in English.
    void storePageInEnglish() const;
    void decorefun() const { browser_.open(settings_->makerListing); }
    void siblingGame() const { browser_.open(settings_->siblingStorePage); }
    // The walkthrough video of a level 1..18; other numbers open nothing.
    void walkthrough(int level) const;

  private:
    Browser& browser_;
    std::shared_ptr<const Settings> settings_;
};

}  // namespace shell
