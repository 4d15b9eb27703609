// The progress store's reader on any bytes at the progress path: what anything may have written to the
// player's disk. The file is read, set aside when damaged, and a save written after it, as at start-up.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/memory_file_system.h"
#include "platform/file_store.h"

namespace {

constexpr const char* kDir = "/data/plumbrook";
constexpr const char* kName = "Corvane";

void put(app::MemoryFileSystem& fs, std::string_view bytes) {
    std::string error, temporary;
    const int fd = fs.createTemporary(kDir, "seed-", temporary, error);
    fs.writeAll(fd, bytes, error);
    fs.closeFile(fd, error);
    fs.renameFile(temporary, std::string(kDir) + "/" + kName, error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    app::MemoryFileSystem fs;
    put(fs, std::string_view(reinterpret_cast<const char*>(data), size));
    platform::FileStore store(kDir, kName, fs, [](const std::string&) {});
    (void)store.get("selectCnt");
    store.takeNotice();
    store.set("selectCnt", 15);
    store.flush();
    platform::FileStore again(kDir, kName, fs, [](const std::string&) {});
    if (again.get("selectCnt") != 15 && store.flush()) __builtin_trap();  // a save must read back
    return 0;
}
