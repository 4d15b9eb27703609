// Loads a level package from memory: the bytes go into a sealed anonymous file and are opened with
// dlopen through /proc/self/fd, so nothing of a package ever reaches the disk.
#pragma once

#include "shell/services.h"

namespace platform {

class MemfdModuleLoader final : public shell::ModuleLoader {
  public:
    shell::LoadResult load(std::span<const std::uint8_t> bytes) override;
};

}  // namespace platform
