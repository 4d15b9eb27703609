// A module loader that loads nothing: it records the bytes it was handed and gives back a module
// holding a package table chosen by the test.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/services.h"

namespace shell::fakes {

class RecordingLoader final : public ModuleLoader {
  public:
    RecordingLoader();

    LoadResult load(std::span<const std::uint8_t> bytes) override;

    // Every later load fails with this error; nullopt makes loads succeed again.
    void failWith(std::optional<std::string> error) { error_ = std::move(error); }
    // The table that later modules hand out. The default one starts nothing.
    void setPackage(const PlumbrookLevelPackage& package) { package_ = package; }

    const std::vector<std::vector<std::uint8_t>>& loaded() const { return loaded_; }
    // Modules handed out and not destroyed yet.
    long liveModules() const { return alive_.use_count() - 1; }

  private:
    std::optional<std::string> error_;
    PlumbrookLevelPackage package_;
    std::vector<std::vector<std::uint8_t>> loaded_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // one extra owner per live module
};

}  // namespace shell::fakes
