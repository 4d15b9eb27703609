#include "platform/module_loader.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

#include "platform/elf_check.h"

namespace platform {

namespace {

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

class LoadedModule final : public shell::LevelModule {
  public:
    // The descriptor stays open while the module is loaded: the dynamic linker knows a library by
    // its path, and a reused descriptor number would make a second package look like the first.
    LoadedModule(void* handle, const PlumbrookLevelPackage* package, std::unique_ptr<FileDescriptor> fd)
        : handle_(handle), package_(package), fd_(std::move(fd)) {}
    ~LoadedModule() override { ::dlclose(handle_); }
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    const PlumbrookLevelPackage& package() const override { return *package_; }

  private:
    void* handle_;
    const PlumbrookLevelPackage* package_;
    std::unique_ptr<FileDescriptor> fd_;
};

struct HandleCloser {
    void operator()(void* handle) const { ::dlclose(handle); }
};

shell::LoadResult failure(std::string error) { return shell::LoadResult{false, std::move(error), nullptr}; }

std::string systemError(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

shell::LoadResult MemfdModuleLoader::load(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return failure("the level package is empty");
    if (std::string wrong = checkSharedObject(bytes); !wrong.empty()) {
        return failure("the level package cannot be loaded: " + wrong);
    }
    auto fd =
        std::make_unique<FileDescriptor>(::memfd_create("plumbrook-level", MFD_CLOEXEC | MFD_ALLOW_SEALING));
    if (fd->get() < 0) return failure(systemError("cannot create an in-memory file for the level package"));
    if (!writeAll(fd->get(), bytes)) return failure(systemError("cannot write the level package to memory"));
    // Sealed, the checked bytes are exactly what the dynamic linker maps: nothing can change them
    // between the digest check and the load.
    if (::fcntl(fd->get(), F_ADD_SEALS, F_SEAL_WRITE | F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL) != 0) {
        return failure(systemError("cannot seal the level package"));
    }

    const std::string path = "/proc/self/fd/" + std::to_string(fd->get());
    ::dlerror();
    std::unique_ptr<void, HandleCloser> handle(::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL));
    if (!handle) {
        const char* why = ::dlerror();
        return failure(std::string("the level package cannot be loaded: ") + (why ? why : "unknown error"));
    }
    ::dlerror();
    void* symbol = ::dlsym(handle.get(), PLUMBROOK_LEVEL_PACKAGE_ENTRY);
    if (!symbol) {
        return failure(std::string("the level package has no entry point ") + PLUMBROOK_LEVEL_PACKAGE_ENTRY);
    }
    const auto entry = reinterpret_cast<PlumbrookLevelPackageEntry>(symbol);
    const PlumbrookLevelPackage* package = entry();
    if (!package) return failure("the level package's entry point gave no package");
    if (package->abi_version != PLUMBROOK_LEVEL_PACKAGE_ABI) {
        return failure("the level package was built for version " + std::to_string(package->abi_version) +
                       " of the package interface; this game needs version " +
                       std::to_string(PLUMBROOK_LEVEL_PACKAGE_ABI));
    }
    if (!package->start || !package->stop)
        return failure("the level package lacks its start or stop function");
    return shell::LoadResult{
        true, {}, std::make_unique<LoadedModule>(handle.release(), package, std::move(fd))};
}

}  // namespace platform
