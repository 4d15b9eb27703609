// The progress store `Corvane` as a small text file of key=value lines, replaced whole on every flush
// so that a crash at any moment leaves either the old file or the new one.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "platform/file_system.h"
#include "shell/services.h"

namespace platform {

class FileStore final : public shell::ProgressStore {
  public:
    using Report = std::function<void(const std::string&)>;

    // Reads `dir`/`name` at once. An empty `dir` gives a store that cannot be saved, with
    // `dirError` as the reason. `report` receives the messages meant for stderr.
    FileStore(std::string dir, std::string name, FileSystem& fs, Report report, std::string dirError = {});

    std::optional<int> get(std::string_view key) const override;
    void set(std::string_view key, int value) override;
    bool flush() override;
    std::string takeNotice() override { return std::exchange(notice_, {}); }

    static bool isProgressKey(std::string_view key);
    const std::string& path() const { return path_; }

  private:
    void read();
    void removeStaleTemporaries();
    std::string temporaryPrefix() const;
    void setAside(const std::string& why);
    bool fail(const std::string& error);

    std::string dir_;
    std::string name_;
    std::string path_;
    FileSystem& fs_;
    Report report_;
    std::map<std::string, int, std::less<>> values_;
    // Set when saving must not be tried: no directory, or a file there that could not be read and
    // must not be replaced by what this run knows.
    std::string cannotSave_;
    bool failureReported_ = false;
    std::string notice_;
};

}  // namespace platform
