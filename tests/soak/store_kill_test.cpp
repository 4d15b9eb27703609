// The progress file when the game dies in the middle of a save: a child process saves two different
// records in turn for as long as it lives and is killed outright at a random moment. Whatever the
// moment, the file left behind is one of the two records whole, and the next start reads it without a
// word of damage.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/file_store.h"
#include "platform/file_system.h"

namespace {

namespace fs = std::filesystem;
using Record = std::map<std::string, int>;

constexpr int kRuns = 200;
const char* const kName = "Corvane";

// Every key the store keeps, with values that tell the two records apart in every line.
Record record(int base) {
    Record r{{"selectCnt", base % 19 + 1}};
    for (int n = 1; n <= 18; ++n) {
        r["gameScore" + std::to_string(n)] = base * 1000 + n;
        r["timeCount" + std::to_string(n)] = base * 100 + n;
    }
    return r;
}

void save(const std::string& dir, platform::FileSystem& files, const Record& r) {
    platform::FileStore store(dir, kName, files, [](const std::string&) {});
    for (const auto& [key, value] : r) store.set(key, value);
    store.flush();
}

// What a new start of the game finds, and whether it had anything to say about the file.
Record load(const std::string& dir, platform::FileSystem& files, std::vector<std::string>& reports) {
    platform::FileStore store(dir, kName, files, [&](const std::string& m) { reports.push_back(m); });
    Record r;
    for (const auto& [key, value] : record(0))
        if (auto v = store.get(key)) r[key] = *v;
    return r;
}

class TempDir {
  public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "plumbrook-kill-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// Saves the two records in turn until it is killed. Never returns.
[[noreturn]] void saveForever(const std::string& dir, int ready) {
    platform::PosixFileSystem files;
    const Record records[] = {record(1), record(2)};
    const char go = 1;
    if (::write(ready, &go, 1) != 1) _exit(1);
    for (std::size_t i = 0;; ++i) save(dir, files, records[i % 2]);
}

TEST(StoreKilledWhileSaving, LeavesTheOldOrTheNewRecordWholeWhereverTheKillLands) {
    TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    platform::PosixFileSystem files;
    const Record first = record(1), second = record(2);
    save(dir.path(), files, first);

    // Kill points spread over a few whole saves, measured on this machine's disk.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 10; ++i) save(dir.path(), files, i % 2 ? first : second);
    const auto oneSave = (std::chrono::steady_clock::now() - start) / 10;
    std::mt19937 random(20240611);
    std::uniform_int_distribution<long> delay(
        0, std::chrono::duration_cast<std::chrono::microseconds>(oneSave * 4).count());

    int foundFirst = 0, foundSecond = 0;
    for (int run = 0; run < kRuns; ++run) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            saveForever(dir.path(), pipeFds[1]);
        }
        ::close(pipeFds[1]);
        char go = 0;
        ASSERT_EQ(::read(pipeFds[0], &go, 1), 1);
        ::close(pipeFds[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself";

        std::vector<std::string> reports;
        const Record found = load(dir.path(), files, reports);
        ASSERT_TRUE(reports.empty()) << "run " << run << ": " << reports.front();
        ASSERT_TRUE(found == first || found == second) << "run " << run << ": a record mixed or cut short";
        foundFirst += found == first;
        foundSecond += found == second;
    }
    // Both outcomes: the kills did land at different points of the saves.
    EXPECT_GT(foundFirst, 0);
    EXPECT_GT(foundSecond, 0);

    // The temporary files the kills left do not stand in the way of the next save.
    std::vector<std::string> reports;
    save(dir.path(), files, second);
    EXPECT_EQ(load(dir.path(), files, reports), second);
    EXPECT_TRUE(reports.empty());
}

}  // namespace
