/*
 * Settles the directory first; when that fails, the store is still built, with an empty path and
 * the error.
 */
#include "platform/corvane.h"

namespace platform {

std::unique_ptr<FileStore> openCorvane(FileSystem& fs, FileStore::Report report, const EnvLookup& env) {
    std::string error;
    std::string dir = progressDirectory(env, error);
    return std::make_unique<FileStore>(std::move(dir), "Corvane", fs, std::move(report), std::move(error));
}

}  // namespace platform
