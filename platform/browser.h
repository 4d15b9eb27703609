// Opens links in the desktop's browser through xdg-open, started with an argument vector, never a
// shell, so nothing in a link can become a command.
#pragma once

#include <functional>
#include <string>

#include "shell/services.h"

namespace platform {

class XdgBrowser final : public shell::Browser {
  public:
    using Report = std::function<void(const std::string&)>;

    // `program` is looked up on PATH; tests point it at a harmless one.
    explicit XdgBrowser(Report report, std::string program = "xdg-open");

    // Only http and https links are handed on: anything else could open a local file or be read
    // as an option by the program.
    void open(const std::string& url) override;

  private:
    Report report_;
    std::string program_;
};

}  // namespace platform
