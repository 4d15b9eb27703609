// Opens the progress store `Corvane` where this user's data belongs.
#pragma once

#include <cstdlib>
#include <memory>

#include "platform/data_dir.h"
#include "platform/file_store.h"

namespace platform {

std::unique_ptr<FileStore> openCorvane(
    FileSystem& fs, FileStore::Report report,
    const EnvLookup& env = [](const char* name) { return std::getenv(name); });

}  // namespace platform
