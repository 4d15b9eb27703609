// The progress store's file steps held in memory, so the headless game saves through the real store
// format without touching the disk, and a later run of the same session finds what the earlier saved.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/file_system.h"

namespace app {

class MemoryFileSystem final : public platform::FileSystem {
  public:
    // One game at a time owns a disk in memory, so every lock is granted: a run's store and the store
    // that reads its save back share it.
    std::unique_ptr<Lock> lockFile(const std::string&, bool& taken, std::string&) override {
        taken = false;
        return std::make_unique<Lock>();
    }
    std::optional<std::string> readFile(const std::string& path, std::size_t limit,
                                        std::string& error) override;
    bool makeDirectories(const std::string& dir, std::string& error) override;
    int createTemporary(const std::string& dir, const std::string& prefix, std::string& path,
                        std::string& error) override;
    bool writeAll(int fd, std::string_view data, std::string& error) override;
    bool syncFile(int fd, std::string& error) override;
    bool closeFile(int fd, std::string& error) override;
    bool renameFile(const std::string& from, const std::string& to, std::string& error) override;
    bool renameNoReplace(const std::string& from, const std::string& to, bool& taken,
                         std::string& error) override;
    bool syncDirectory(const std::string& dir, std::string& error) override;
    void removeFile(const std::string& path) override;
    std::vector<std::string> namesStartingWith(const std::string& dir, const std::string& prefix) override;

  private:
    struct Open {
        std::string path;
        std::string data;
    };
    std::map<std::string, std::string> files_;
    std::map<int, Open> open_;
    int nextFd_ = 3;
    int nextTemporary_ = 1;
};

}  // namespace app
