// The headless game's progress store: the real store file format over a file system in memory. After
// every save it reads the file back, as the next start of the game would, and hands what was written
// and what was read to a check.
#pragma once

#include <functional>
#include <string>

#include "platform/file_store.h"
#include "platform/file_system.h"
#include "shell/services.h"

namespace app {

class VerifiedStore final : public shell::ProgressStore {
  public:
    using Check =
        std::function<void(const shell::ProgressStore& written, const shell::ProgressStore& readBack)>;

    // Reads what an earlier run left in `fs`; `report` gets the store's messages for the player.
    VerifiedStore(platform::FileSystem& fs, platform::FileStore::Report report);

    void onSaved(Check check) { check_ = std::move(check); }

    std::optional<int> get(std::string_view key) const override { return store_.get(key); }
    void set(std::string_view key, int value) override { store_.set(key, value); }
    bool flush() override;
    std::string takeNotice() override { return store_.takeNotice(); }

  private:
    platform::FileSystem& fs_;
    platform::FileStore::Report report_;
    platform::FileStore store_;
    Check check_;
};

}  // namespace app
