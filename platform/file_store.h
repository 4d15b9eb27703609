// The progress store `Corvane` as a small text file of key=value lines, replaced whole on every flush
// so that a crash at any moment leaves either the old file or the new one. One game at a time keeps
// its progress in a folder: the store holds the folder's lock for its life.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/file_system.h"
#include "shell/services.h"

namespace platform {

class FileStore final : public shell::ProgressStore {
  public:
    using Report = std::function<void(const std::string&)>;

    // Takes the folder's lock and reads `dir`/`name` at once. An empty `dir` gives a store that cannot
    // be saved, with `dirError` as the reason. `report` receives the messages meant for stderr.
    FileStore(std::string dir, std::string name, FileSystem& fs, Report report, std::string dirError = {});

    // Another game holds the folder: this store read nothing, touches nothing and cannot be saved,
    // and the game that opened it must not go on.
    bool heldElsewhere() const { return heldElsewhere_; }

    std::optional<int> get(std::string_view key) const override;
    void set(std::string_view key, int value) override;
    bool flush() override;
    std::string takeNotice() override { return std::exchange(notice_, {}); }

    static bool isProgressKey(std::string_view key);
    const std::string& path() const { return path_; }

  private:
    bool lockFolder();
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
    std::unique_ptr<FileSystem::Lock> lock_;
    bool heldElsewhere_ = false;
    std::map<std::string, int, std::less<>> values_;
    // Set when saving must not be tried: no directory, or a file there that could not be read and
    // must not be replaced by what this run knows.
    std::string cannotSave_;
    bool failureReported_ = false;
    std::string notice_;
};

}  // namespace platform
