#include "shell/links.h"

#include "shell/level_clocks.h"

namespace shell {

void Links::storePageInEnglish() const {
    const std::string& page = settings_->gameStorePage;
    // An address that already has a query gets "&": "page?id=x" becomes "page?id=x&hl=en".
    browser_.open(page + (page.find('?') == std::string::npos ? "?" : "&") + "hl=en");
}

void Links::walkthrough(int level) const {
    // The list starts at 0, so level 1 reads entry 0.
    if (isLevelNumber(level)) browser_.open(settings_->walkthroughLinks[static_cast<std::size_t>(level - 1)]);
}

}  // namespace shell
