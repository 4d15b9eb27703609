// The file steps the progress store takes, behind an interface so a test can make each one fail and
// check that a crash at that point leaves the old or the new file whole.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class FileSystem {
  public:
    // Held until it is destroyed.
    class Lock {
      public:
        virtual ~Lock() = default;
    };

    virtual ~FileSystem() = default;

    // An advisory lock on `path` (made if missing) that no other holder, in this process or another,
    // gets while the returned one lives. Null with `taken` set when another holds it, or with `error`
    // set when it cannot be had.
    virtual std::unique_ptr<Lock> lockFile(const std::string& path, bool& taken, std::string& error) = 0;

    // The contents, read up to one byte past `limit` so the caller can tell a file that is too large;
    // nullopt with `error` set when the file cannot be read or is not a regular file (a FIFO or a device
    // is refused without waiting on it), and with `error` empty when it does not exist.
    virtual std::optional<std::string> readFile(const std::string& path, std::size_t limit,
                                                std::string& error) = 0;
    // Creates the directory and its parents (mode 0700 for those it makes).
    virtual bool makeDirectories(const std::string& dir, std::string& error) = 0;

    // A new, uniquely named file in `dir` whose name starts with `prefix`; its path goes to `path`.
    // Returns a descriptor, or -1.
    virtual int createTemporary(const std::string& dir, const std::string& prefix, std::string& path,
                                std::string& error) = 0;
    virtual bool writeAll(int fd, std::string_view data, std::string& error) = 0;
    virtual bool syncFile(int fd, std::string& error) = 0;
    virtual bool closeFile(int fd, std::string& error) = 0;
    // Replaces `to` atomically.
    virtual bool renameFile(const std::string& from, const std::string& to, std::string& error) = 0;
    // Renames only where nothing is at `to`; `taken` tells that something was.
    virtual bool renameNoReplace(const std::string& from, const std::string& to, bool& taken,
                                 std::string& error) = 0;
    // Makes a rename in `dir` durable.
    virtual bool syncDirectory(const std::string& dir, std::string& error) = 0;
    virtual void removeFile(const std::string& path) = 0;
    // The names in `dir` that start with `prefix`; none when it cannot be read.
    virtual std::vector<std::string> namesStartingWith(const std::string& dir, const std::string& prefix) = 0;
};

class PosixFileSystem final : public FileSystem {
  public:
    std::unique_ptr<Lock> lockFile(const std::string& path, bool& taken, std::string& error) override;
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
};

}  // namespace platform
