/*
 * Each module gets its own copy of the package table, so a later setPackage leaves it unchanged.
 * It also shares ownership of the loader's counter, which makes the live count fall by itself when
 * a module is destroyed.
 */
#include "shell/fakes/module_loader.h"

namespace shell::fakes {

namespace {

void* startNothing(const PlumbrookHost*) { return nullptr; }
void stopNothing(void*) {}

class FakeModule final : public LevelModule {
  public:
    FakeModule(const PlumbrookLevelPackage& package, std::shared_ptr<int> alive)
        : package_(package), alive_(std::move(alive)) {}
    const PlumbrookLevelPackage& package() const override { return package_; }

  private:
    PlumbrookLevelPackage package_;
    std::shared_ptr<int> alive_;
};

}  // namespace

RecordingLoader::RecordingLoader()
    : package_{PLUMBROOK_LEVEL_PACKAGE_ABI, startNothing, stopNothing, nullptr, nullptr} {}

LoadResult RecordingLoader::load(std::span<const std::uint8_t> bytes) {
    // Recorded before the error check, so failed loads show up in loaded() too.
    loaded_.emplace_back(bytes.begin(), bytes.end());
    if (error_) return LoadResult{false, *error_, nullptr};
    return LoadResult{true, {}, std::make_unique<FakeModule>(package_, alive_)};
}

}  // namespace shell::fakes
