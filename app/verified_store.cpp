/*
 * Wraps the real file store and, when a save succeeds and a check is set, opens a second store on
 * the same file for comparison.
 */
#include "app/verified_store.h"

namespace app {

namespace {

constexpr const char* kDirectory = "/plumbrook";
constexpr const char* kFile = "Corvane";

}  // namespace

// store_ is built from fs_ and report_, so both must stay declared before it.
VerifiedStore::VerifiedStore(platform::FileSystem& fs, platform::FileStore::Report report)
    : fs_(fs), report_(std::move(report)), store_(kDirectory, kFile, fs_, report_) {}

bool VerifiedStore::flush() {
    const bool saved = store_.flush();
    if (saved && check_) {
        const platform::FileStore readBack(kDirectory, kFile, fs_, report_);
        check_(store_, readBack);
    }
    return saved;
}

}  // namespace app
