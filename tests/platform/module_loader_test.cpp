// Loading level packages from memory: good ones run, anything else is refused with a clear error.
#include "platform/module_loader.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "temp_dir.h"

namespace platform {
namespace {

// Goes through readWhole, which yields an empty string for a file that cannot be opened, so a
// wrong path shows up as a refused load.
std::vector<std::uint8_t> fileBytes(const char* path) {
    const std::string text = testing::readWhole(path);
    return {text.begin(), text.end()};
}

// The test packages return their build-time marker as the level pointer. It is only compared as a
// number and handed back to stop(), never dereferenced.
std::intptr_t startMarker(const shell::LevelModule& module) {
    PlumbrookHost host{};
    host.abi_version = PLUMBROOK_LEVEL_PACKAGE_ABI;
    void* level = module.package().start(&host);
    module.package().stop(level);
    return reinterpret_cast<std::intptr_t>(level);
}

TEST(ModuleLoader, LoadsAPackageFromMemoryAndRunsIt) {
    MemfdModuleLoader loader;
    shell::LoadResult result = loader.load(fileBytes(GOOD_PACKAGE));
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_TRUE(result.module);
    EXPECT_EQ(startMarker(*result.module), 1);
    // Mapped from the anonymous memory file, not from anything on disk.
    EXPECT_NE(testing::readWhole("/proc/self/maps").find("/memfd:plumbrook-level"), std::string::npos);
}

// The dynamic linker knows a library by its path; two packages loaded side by side must stay two.
TEST(ModuleLoader, KeepsTwoLoadedPackagesApart) {
    MemfdModuleLoader loader;
    // Both results stay alive until the markers are read, so the two libraries are mapped at the
    // same time. Were the second load answered with the first library, its marker would be 1
    // instead of 2.
    shell::LoadResult first = loader.load(fileBytes(GOOD_PACKAGE));
    shell::LoadResult second = loader.load(fileBytes(OTHER_PACKAGE));
    ASSERT_TRUE(first.ok) << first.error;
    ASSERT_TRUE(second.ok) << second.error;
    EXPECT_EQ(startMarker(*first.module), 1);
    EXPECT_EQ(startMarker(*second.module), 2);
    // Unloads the first package while the second stays mapped, then loads the same bytes again; a
    // mix-up with the library still loaded would give marker 2.
    first.module.reset();
    shell::LoadResult third = loader.load(fileBytes(GOOD_PACKAGE));
    ASSERT_TRUE(third.ok) << third.error;
    EXPECT_EQ(startMarker(*third.module), 1);
}

TEST(ModuleLoader, RefusesWhatIsNoPackageForThisGame) {
    const std::vector<std::uint8_t> good = fileBytes(GOOD_PACKAGE);
    std::vector<std::uint8_t> garbage(4096);
    // A fixed pattern, so that each run sees the same bytes. It begins 11, 48, 85, which is not
    // the ELF magic number.
    for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<std::uint8_t>(i * 37 + 11);
    std::vector<std::uint8_t> otherMachine = good;
    // Flips the lowest bit of the machine field in the ELF header and leaves the rest of a good
    // package intact, so the machine is the only ground for refusal.
    otherMachine[18] ^= 0x01;  // e_machine
    // Each broken input is paired with a distinctive piece of its message, so a package refused
    // for the wrong reason fails the test as well. The 100-byte case keeps the whole ELF header,
    // 64 bytes on a 64-bit target, but not the complete table that follows.
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* error;  // part of the message
    } cases[] = {
        {"wrong version", fileBytes(WRONG_VERSION_PACKAGE), "built for version 2"},
        {"no entry point", fileBytes(NO_ENTRY_PACKAGE), "has no entry point plumbrook_level_package_v1"},
        {"garbage", garbage, "cannot be loaded"},
        {"cut short",
         {good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 3)},
         "cut short"},
        {"only a header", {good.begin(), good.begin() + 100}, "program header table"},
        {"another machine", otherMachine, "another kind of machine"},
        {"nothing", {}, "empty"},
    };
    MemfdModuleLoader loader;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        shell::LoadResult result = loader.load(c.bytes);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.module);
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    }
}

}  // namespace
}  // namespace platform
