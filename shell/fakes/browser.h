// A browser that only writes down the links it was handed.
#pragma once

#include <string>
#include <vector>

#include "shell/services.h"

namespace shell::fakes {

class RecordingBrowser final : public Browser {
  public:
    void open(const std::string& url) override { opened_.push_back(url); }
    const std::vector<std::string>& opened() const { return opened_; }
    void clear() { opened_.clear(); }

  private:
    std::vector<std::string> opened_;
};

}  // namespace shell::fakes
