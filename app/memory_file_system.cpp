/*
 * Files are strings in a map keyed by full path, and files still being written wait in a second
 * map keyed by descriptor. A save goes through createTemporary, writeAll and closeFile, then a
 * rename to its final name. Written data can be read, renamed or listed only after closeFile moves
 * it across. Directories are just the front part of a path, so making or syncing one succeeds.
 */
#include "app/memory_file_system.h"

namespace app {

std::optional<std::string> MemoryFileSystem::readFile(const std::string& path, std::size_t limit,
                                                      std::string& error) {
    error.clear();
    auto it = files_.find(path);
    if (it == files_.end()) return std::nullopt;
    // One byte past the limit shows that a file is too long: with limit 4, a 10-byte file gives 5
    // bytes.
    return it->second.substr(0, limit + 1);
}

bool MemoryFileSystem::makeDirectories(const std::string&, std::string&) { return true; }

int MemoryFileSystem::createTemporary(const std::string& dir, const std::string& prefix, std::string& path,
                                      std::string&) {
    path = dir + "/" + prefix + std::to_string(nextTemporary_++);
    const int fd = nextFd_++;
    open_[fd] = {path, {}};
    return fd;
}

bool MemoryFileSystem::writeAll(int fd, std::string_view data, std::string& error) {
    auto it = open_.find(fd);
    if (it == open_.end()) {
        error = "bad file descriptor";
        return false;
    }
    it->second.data += data;
    return true;
}

bool MemoryFileSystem::syncFile(int fd, std::string& error) {
    if (open_.count(fd)) return true;
    error = "bad file descriptor";
    return false;
}

bool MemoryFileSystem::closeFile(int fd, std::string& error) {
    auto it = open_.find(fd);
    if (it == open_.end()) {
        error = "bad file descriptor";
        return false;
    }
    // This replaces any file already at the path. The descriptor is then forgotten, so closing it
    // twice fails.
    files_[it->second.path] = std::move(it->second.data);
    open_.erase(it);
    return true;
}

bool MemoryFileSystem::renameFile(const std::string& from, const std::string& to, std::string& error) {
    auto it = files_.find(from);
    if (it == files_.end()) {
        error = from + " does not exist";
        return false;
    }
    // The data is taken out before the erase, so renaming a file to its own name keeps it.
    std::string data = std::move(it->second);
    files_.erase(it);
    files_[to] = std::move(data);
    return true;
}

bool MemoryFileSystem::syncDirectory(const std::string&, std::string&) { return true; }

bool MemoryFileSystem::renameNoReplace(const std::string& from, const std::string& to, bool& taken,
                                       std::string& error) {
    // Sets an existing target apart from a missing source, since both return false.
    taken = files_.count(to) != 0;
    if (taken) {
        error = to + " exists";
        return false;
    }
    return renameFile(from, to, error);
}

void MemoryFileSystem::removeFile(const std::string& path) { files_.erase(path); }

std::vector<std::string> MemoryFileSystem::namesStartingWith(const std::string& dir,
                                                             const std::string& prefix) {
    std::vector<std::string> names;
    const std::string stem = dir + "/" + prefix;
    for (const auto& [path, data] : files_)
        if (path.starts_with(stem)) names.push_back(path.substr(dir.size() + 1));
    return names;
}

}  // namespace app
