#include "platform/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

namespace platform {

namespace {

std::string describe(const char* what, const std::string& path) {
    return std::string(what) + " " + path + ": " + std::strerror(errno);
}

// flock() belongs to the open file, so a second open of the same path, even in this process, is
// refused; and the lock goes with the descriptor when the game ends in any way.
class PosixLock final : public FileSystem::Lock {
  public:
    explicit PosixLock(int fd) : fd_(fd) {}
    ~PosixLock() override { ::close(fd_); }
    PosixLock(const PosixLock&) = delete;
    PosixLock& operator=(const PosixLock&) = delete;

  private:
    int fd_;
};

}  // namespace

std::unique_ptr<FileSystem::Lock> PosixFileSystem::lockFile(const std::string& path, bool& taken,
                                                            std::string& error) {
    taken = false;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0600);
    if (fd < 0) {
        error = describe("cannot open", path);
        return nullptr;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = path + " is not a regular file";
        ::close(fd);
        return nullptr;
    }
    int locked = -1;
    while ((locked = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (locked != 0) {
        taken = errno == EWOULDBLOCK;
        error = describe("cannot lock", path);
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<PosixLock>(fd);
}

std::optional<std::string> PosixFileSystem::readFile(const std::string& path, std::size_t limit,
                                                     std::string& error) {
    error.clear();
    // Non-blocking, so a FIFO put at the path cannot hold the game in open(); fstat then refuses it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno != ENOENT) error = describe("cannot open", path);
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = path + " is not a regular file";
        ::close(fd);
        return std::nullopt;
    }
    std::string data;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = describe("cannot read", path);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        data.append(buffer, static_cast<std::size_t>(n));
        if (data.size() > limit) {
            data.resize(limit + 1);
            break;
        }
    }
    ::close(fd);
    return data;
}

bool PosixFileSystem::makeDirectories(const std::string& dir, std::string& error) {
    for (std::size_t pos = 1; pos <= dir.size(); ++pos) {
        if (pos != dir.size() && dir[pos] != '/') continue;
        const std::string prefix = dir.substr(0, pos);
        if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) {
            error = describe("cannot create", prefix);
            return false;
        }
    }
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        error = "not a directory: " + dir;
        return false;
    }
    return true;
}

int PosixFileSystem::createTemporary(const std::string& dir, const std::string& prefix, std::string& path,
                                     std::string& error) {
    std::string pattern = dir + "/" + prefix + "XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        error = describe("cannot create a file in", dir);
        return -1;
    }
    path.assign(name.data());
    return fd;
}

bool PosixFileSystem::writeAll(int fd, std::string_view data, std::string& error) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            error = std::string("cannot write: ") + std::strerror(errno);
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool PosixFileSystem::syncFile(int fd, std::string& error) {
    if (::fsync(fd) == 0) return true;
    error = std::string("cannot flush: ") + std::strerror(errno);
    return false;
}

bool PosixFileSystem::closeFile(int fd, std::string& error) {
    if (::close(fd) == 0) return true;
    error = std::string("cannot close: ") + std::strerror(errno);
    return false;
}

bool PosixFileSystem::renameFile(const std::string& from, const std::string& to, std::string& error) {
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    error = describe("cannot replace", to);
    return false;
}

bool PosixFileSystem::syncDirectory(const std::string& dir, std::string& error) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = describe("cannot open", dir);
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    if (!ok) error = describe("cannot flush", dir);
    ::close(fd);
    return ok;
}

bool PosixFileSystem::renameNoReplace(const std::string& from, const std::string& to, bool& taken,
                                      std::string& error) {
    taken = false;
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    taken = errno == EEXIST;
    error = describe("cannot move to", to);
    return false;
}

void PosixFileSystem::removeFile(const std::string& path) { ::unlink(path.c_str()); }

std::vector<std::string> PosixFileSystem::namesStartingWith(const std::string& dir,
                                                            const std::string& prefix) {
    std::vector<std::string> names;
    DIR* d = ::opendir(dir.c_str());
    if (!d) return names;
    while (const dirent* e = ::readdir(d)) {
        const std::string_view name = e->d_name;
        if (name.starts_with(prefix)) names.emplace_back(name);
    }
    ::closedir(d);
    return names;
}

}  // namespace platform
