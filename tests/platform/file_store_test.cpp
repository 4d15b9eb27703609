// The progress file: what survives a failure at each step of a save, damaged and odd files, saying
// once when progress cannot be saved, and one game at a time in a folder.
#include "platform/file_store.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "temp_dir.h"

namespace platform {
namespace {

using testing::exists;
using testing::readWhole;
using testing::TempDir;
using testing::writeWhole;

enum class Step { None, MakeDirectories, CreateTemporary, Write, SyncFile, Close, Rename, SyncDirectory };

// The real file system, with one step made to fail. A failing write still writes half, as a full
// disk would.
class FailingFileSystem final : public FileSystem {
  public:
    Step failAt = Step::None;
    std::string readError;  // when set, reading fails with it

    std::unique_ptr<Lock> lockFile(const std::string& path, bool& taken, std::string& error) override {
        return real_.lockFile(path, taken, error);
    }

    std::optional<std::string> readFile(const std::string& path, std::size_t limit,
                                        std::string& error) override {
        if (!readError.empty()) {
            error = readError;
            return std::nullopt;
        }
        return real_.readFile(path, limit, error);
    }
    bool makeDirectories(const std::string& dir, std::string& error) override {
        return !fails(Step::MakeDirectories, error) && real_.makeDirectories(dir, error);
    }
    int createTemporary(const std::string& dir, const std::string& prefix, std::string& path,
                        std::string& error) override {
        return fails(Step::CreateTemporary, error) ? -1 : real_.createTemporary(dir, prefix, path, error);
    }
    bool writeAll(int fd, std::string_view data, std::string& error) override {
        if (failAt == Step::Write) {
            real_.writeAll(fd, data.substr(0, data.size() / 2), error);
            fails(Step::Write, error);
            return false;
        }
        return real_.writeAll(fd, data, error);
    }
    bool syncFile(int fd, std::string& error) override {
        return !fails(Step::SyncFile, error) && real_.syncFile(fd, error);
    }
    bool closeFile(int fd, std::string& error) override {
        const bool closed = real_.closeFile(fd, error);  // the descriptor goes either way
        return !fails(Step::Close, error) && closed;
    }
    bool renameFile(const std::string& from, const std::string& to, std::string& error) override {
        return !fails(Step::Rename, error) && real_.renameFile(from, to, error);
    }
    bool syncDirectory(const std::string& dir, std::string& error) override {
        return !fails(Step::SyncDirectory, error) && real_.syncDirectory(dir, error);
    }
    bool renameNoReplace(const std::string& from, const std::string& to, bool& taken,
                         std::string& error) override {
        taken = false;
        return !fails(Step::Rename, error) && real_.renameNoReplace(from, to, taken, error);
    }
    void removeFile(const std::string& path) override { real_.removeFile(path); }
    std::vector<std::string> namesStartingWith(const std::string& dir, const std::string& prefix) override {
        return real_.namesStartingWith(dir, prefix);
    }

  private:
    bool fails(Step step, std::string& error) const {
        if (failAt != step) return false;
        error = "injected failure";
        return true;
    }
    PosixFileSystem real_;
};

struct Messages {
    std::vector<std::string> lines;
    FileStore::Report sink() {
        return [this](const std::string& line) { lines.push_back(line); };
    }
};

// What a save leaves in the folder; the folder's lock file, there from the first start on, aside.
std::vector<std::string> filesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename() != "Corvane.lock") names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FileStore, SavesAndReadsBackKeyValueLines) {
    TempDir dir;
    PosixFileSystem fs;
    Messages messages;
    const std::string storeDir = dir.file("nested/plumbrook");  // made at the start
    {
        FileStore store(storeDir, "Corvane", fs, messages.sink());
        EXPECT_EQ(store.get("selectCnt"), std::nullopt);
        store.set("selectCnt", 15);
        store.set("gameScore5", 12500);
        store.set("timeCount5", 400);
        ASSERT_TRUE(store.flush());
    }
    EXPECT_EQ(readWhole(storeDir + "/Corvane"), "gameScore5=12500\nselectCnt=15\ntimeCount5=400\n");
    EXPECT_EQ(filesIn(storeDir), std::vector<std::string>{"Corvane"});
    FileStore again(storeDir, "Corvane", fs, messages.sink());
    EXPECT_EQ(again.get("selectCnt"), 15);
    EXPECT_EQ(again.get("gameScore5"), 12500);
    EXPECT_EQ(again.get("timeCount5"), 400);
    EXPECT_EQ(again.get("timeCount6"), std::nullopt);
    EXPECT_TRUE(messages.lines.empty());
}

// A failure at any step leaves a whole file behind, the old one up to the rename and the new one
// after it, and no half-written temporary file.
TEST(FileStore, FailureAtEachSaveStepLeavesOldOrNewFileWhole) {
    const std::string oldText = "selectCnt=14\n";
    const std::string newText = "gameScore1=9000\nselectCnt=15\n";
    const struct {
        Step step;
        bool newInPlace;
    } cases[] = {
        {Step::MakeDirectories, false}, {Step::CreateTemporary, false}, {Step::Write, false},
        {Step::SyncFile, false},        {Step::Close, false},           {Step::Rename, false},
        {Step::SyncDirectory, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        TempDir dir;
        writeWhole(dir.file("Corvane"), oldText);
        FailingFileSystem fs;
        fs.failAt = c.step;
        Messages messages;
        FileStore store(dir.path(), "Corvane", fs, messages.sink());
        store.set("selectCnt", 15);
        store.set("gameScore1", 9000);

        EXPECT_FALSE(store.flush());
        EXPECT_EQ(readWhole(dir.file("Corvane")), c.newInPlace ? newText : oldText);
        EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"Corvane"});
        EXPECT_FALSE(store.flush());
        ASSERT_EQ(messages.lines.size(), 1u) << "an unwritable store says so once";
        EXPECT_NE(messages.lines[0].find("cannot save progress"), std::string::npos);

        fs.failAt = Step::None;  // the disk recovers: the next save goes through
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(readWhole(dir.file("Corvane")), newText);
    }
}

TEST(FileStore, DamagedFileIsSetAsideWithAMessage) {
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"binary bytes", std::string("selectCnt=15\n\x7f"
                                     "ELF\x02\x01\x01\x00\x00",
                                     22)},
        {"a line that is not key=value", "selectCnt=15\nthis is not a progress file\n"},
        {"far too large", std::string(70 * 1024, '#')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        writeWhole(dir.file("Corvane"), c.text);
        PosixFileSystem fs;
        Messages messages;
        FileStore store(dir.path(), "Corvane", fs, messages.sink());

        EXPECT_EQ(store.get("selectCnt"), std::nullopt);
        EXPECT_FALSE(exists(dir.file("Corvane")));
        EXPECT_EQ(readWhole(dir.file("Corvane.damaged")), c.text);
        ASSERT_EQ(messages.lines.size(), 1u);
        EXPECT_NE(messages.lines[0].find("damaged"), std::string::npos);
        EXPECT_NE(messages.lines[0].find("Corvane.damaged"), std::string::npos);

        store.set("selectCnt", 16);
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(readWhole(dir.file("Corvane")), "selectCnt=16\n");
        EXPECT_EQ(readWhole(dir.file("Corvane.damaged")), c.text);
    }
}

// The copy set aside first may still hold progress the player wants back: a later damaged file goes
// beside it, never over it. An empty file is damaged too (every save writes a line).
TEST(FileStore, EachDamagedFileKeepsACopyOfItsOwn) {
    TempDir dir;
    PosixFileSystem fs;
    Messages messages;
    const std::string texts[] = {"first damaged\n", "", "third damaged\n"};
    for (const std::string& text : texts) {
        writeWhole(dir.file("Corvane"), text);
        FileStore store(dir.path(), "Corvane", fs, messages.sink());
        EXPECT_FALSE(exists(dir.file("Corvane")));
    }
    EXPECT_EQ(readWhole(dir.file("Corvane.damaged")), texts[0]);
    EXPECT_EQ(readWhole(dir.file("Corvane.damaged-2")), texts[1]);
    EXPECT_EQ(readWhole(dir.file("Corvane.damaged-3")), texts[2]);
    ASSERT_EQ(messages.lines.size(), 3u);
    EXPECT_NE(messages.lines[1].find("empty"), std::string::npos);
    {
        FileStore fresh(dir.path(), "Corvane", fs, messages.sink());
        EXPECT_EQ(fresh.takeNotice(), "") << "nothing to tell when nothing was wrong";
    }
    writeWhole(dir.file("Corvane"), "not a progress file\n");
    FileStore damaged(dir.path(), "Corvane", fs, messages.sink());
    EXPECT_NE(damaged.takeNotice().find("damaged"), std::string::npos) << "the player is told too";
    EXPECT_EQ(damaged.takeNotice(), "") << "once";
    EXPECT_NE(messages.lines[2].find("Corvane.damaged-3"), std::string::npos);
}

// A FIFO (or anything else that is not a file) at the progress path is refused at once instead of
// holding the game in open(), and is never replaced.
TEST(FileStore, AFifoAtThePathIsRefusedWithoutWaiting) {
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.file("Corvane").c_str(), 0600), 0);
    PosixFileSystem fs;
    Messages messages;
    FileStore store(dir.path(), "Corvane", fs, messages.sink());
    store.set("selectCnt", 15);
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(std::filesystem::is_fifo(dir.file("Corvane")));
    ASSERT_EQ(messages.lines.size(), 1u);
    EXPECT_NE(messages.lines[0].find("not a regular file"), std::string::npos);
}

// A save killed between creating its temporary file and the rename leaves the temporary behind.
TEST(FileStore, TemporariesOfAKilledSaveAreRemovedAtStart) {
    TempDir dir;
    writeWhole(dir.file("Corvane"), "selectCnt=15\n");
    writeWhole(dir.file("Corvane.tmp-a1B2c3"), "selectCnt=16\n");
    writeWhole(dir.file("Corvane.tmp-"), "");
    writeWhole(dir.file("Other.tmp-x"), "kept");
    PosixFileSystem fs;
    Messages messages;
    FileStore store(dir.path(), "Corvane", fs, messages.sink());
    EXPECT_EQ(store.get("selectCnt"), 15);
    EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"Corvane", "Other.tmp-x"}));
}

// A second game on the same folder (a double click too many) would sweep away the first one's save in
// progress and later save over what the first saved: it gets the folder only once the first has gone.
TEST(FileStore, OneStoreAtATimeHoldsAFolder) {
    TempDir dir;
    writeWhole(dir.file("Corvane"), "selectCnt=15\n");
    PosixFileSystem fs;
    Messages messages;
    auto first = std::make_unique<FileStore>(dir.path(), "Corvane", fs, messages.sink());
    EXPECT_FALSE(first->heldElsewhere());
    writeWhole(dir.file("Corvane.tmp-live"), "selectCnt=16\n");  // the first one's save under way
    {
        FileStore second(dir.path(), "Corvane", fs, messages.sink());
        EXPECT_TRUE(second.heldElsewhere());
        EXPECT_EQ(second.get("selectCnt"), std::nullopt) << "it reads nothing";
        second.set("selectCnt", 17);
        EXPECT_FALSE(second.flush());
        EXPECT_TRUE(exists(dir.file("Corvane.tmp-live")));
        EXPECT_EQ(readWhole(dir.file("Corvane")), "selectCnt=15\n");
    }
    EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"Corvane", "Corvane.tmp-live"}));
    first->set("gameScore1", 9000);
    EXPECT_TRUE(first->flush()) << "the first one saves as ever";
    EXPECT_EQ(readWhole(dir.file("Corvane")), "gameScore1=9000\nselectCnt=15\n");

    first.reset();  // the first game ends: the next start has the folder, and sweeps it
    FileStore next(dir.path(), "Corvane", fs, messages.sink());
    EXPECT_FALSE(next.heldElsewhere());
    EXPECT_EQ(next.get("gameScore1"), 9000);
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"Corvane"});
    ASSERT_EQ(messages.lines.size(), 1u) << "only the refused save says a word";
    EXPECT_NE(messages.lines[0].find("another game is using"), std::string::npos) << messages.lines[0];
}

// The same between processes: a game saving again and again while other starts on its folder come and
// go loses no save to them.
TEST(FileStore, StartsOfOtherGamesNeverSpoilASaveUnderWay) {
    constexpr int kSaves = 200;  // counted in one byte
    TempDir dir;
    // The saver says that it holds the folder, then how many saves failed, and keeps the folder until
    // `hold` closes.
    int report[2], hold[2];
    ASSERT_EQ(::pipe(report), 0);
    ASSERT_EQ(::pipe(hold), 0);
    const pid_t saver = ::fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
        ::close(report[0]);
        ::close(hold[1]);
        PosixFileSystem fs;
        FileStore store(dir.path(), "Corvane", fs, [](const std::string&) {});
        const char held = store.heldElsewhere() ? 0 : 1;
        if (::write(report[1], &held, 1) != 1 || !held) ::_exit(1);
        unsigned char failed = 0;
        for (int i = 1; i <= kSaves; ++i) {
            store.set("gameScore1", i);
            if (!store.flush()) ++failed;
        }
        char ignored = 0;
        if (::write(report[1], &failed, 1) == 1) (void)!::read(hold[0], &ignored, 1);
        ::_exit(0);
    }
    ::close(report[1]);
    ::close(hold[0]);
    char held = 0;
    EXPECT_EQ(::read(report[0], &held, 1), 1);
    EXPECT_EQ(held, 1) << "the saver has the folder";
    PosixFileSystem fs;
    int refused = 0, starts = 0;
    for (pollfd done{report[0], POLLIN, 0}; ::poll(&done, 1, 0) == 0; ++starts) {
        FileStore second(dir.path(), "Corvane", fs, [](const std::string&) {});
        refused += second.heldElsewhere() ? 1 : 0;
    }
    unsigned char failed = 0;
    EXPECT_EQ(::read(report[0], &failed, 1), 1);
    ::close(report[0]);
    ::close(hold[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(saver, &status, 0), saver);
    EXPECT_EQ(failed, 0) << "saves that failed";
    EXPECT_GT(starts, 0);
    EXPECT_EQ(refused, starts) << "every other start found the folder held";
    EXPECT_EQ(readWhole(dir.file("Corvane")), "gameScore1=" + std::to_string(kSaves) + "\n");
}

TEST(FileStore, OddLinesAreLeftOutOneByOne) {
    TempDir dir;
    writeWhole(dir.file("Corvane"),
               "selectCnt=16\n"
               "volume=3\n"                // unknown key
               "gameScore3=abc\n"          // not a number
               "gameScore4=12.5\n"         // not whole
               "gameScore2=-4\n"           // negative
               "gameScore6=99999999999\n"  // out of range
               "timeCount13=2147483647\n"  // an int, but more than the progress holds
               "timeCount12=100000001\n"
               "timeCount11=100000000\n"  // the largest it holds
               "gameScore19=5\n"          // no such level
               "gameScore0=1\n"
               "timeCount01=3\n"
               "timeCount8=\n"
               "\n"
               "  gameScore7 = 250 \r\n"  // spaces and a CR are fine
               "timeCount5=400");         // no final newline
    PosixFileSystem fs;
    Messages messages;
    FileStore store(dir.path(), "Corvane", fs, messages.sink());

    EXPECT_EQ(store.get("selectCnt"), 16);
    EXPECT_EQ(store.get("gameScore7"), 250);
    EXPECT_EQ(store.get("timeCount5"), 400);
    EXPECT_EQ(store.get("timeCount11"), shell::kMaxProgressValue);
    for (const char* key :
         {"gameScore3", "gameScore4", "gameScore2", "gameScore6", "timeCount13", "timeCount12", "gameScore19",
          "gameScore0", "timeCount01", "timeCount8", "volume"}) {
        EXPECT_EQ(store.get(key), std::nullopt) << key;
    }
    EXPECT_EQ(messages.lines.size(), 11u);
    EXPECT_TRUE(exists(dir.file("Corvane")));
    EXPECT_FALSE(exists(dir.file("Corvane.damaged")));
}

TEST(FileStore, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    TempDir dir;
    writeWhole(dir.file("Corvane"), "\xEF\xBB\xBFselectCnt=16\ntimeCount2=30\n");
    PosixFileSystem fs;
    Messages messages;
    FileStore store(dir.path(), "Corvane", fs, messages.sink());
    EXPECT_EQ(store.get("selectCnt"), 16);
    EXPECT_EQ(store.get("timeCount2"), 30);
    EXPECT_TRUE(messages.lines.empty());
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(readWhole(dir.file("Corvane")), "selectCnt=16\ntimeCount2=30\n") << "and written without it";
}

// Saving over a file this run could not read would replace progress it never saw.
TEST(FileStore, UnreadableFileIsNeverOverwritten) {
    TempDir dir;
    writeWhole(dir.file("Corvane"), "selectCnt=17\n");
    FailingFileSystem fs;
    fs.readError = "cannot open: Permission denied";
    Messages messages;
    FileStore store(dir.path(), "Corvane", fs, messages.sink());
    store.set("selectCnt", 15);

    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(readWhole(dir.file("Corvane")), "selectCnt=17\n");
    EXPECT_EQ(messages.lines.size(), 1u);
}

TEST(FileStore, NoDataDirectoryKeepsTheGameGoing) {
    PosixFileSystem fs;
    Messages messages;
    FileStore store("", "Corvane", fs, messages.sink(), "HOME is not set");
    store.set("selectCnt", 15);
    EXPECT_EQ(store.get("selectCnt"), 15);
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(store.flush());
    ASSERT_EQ(messages.lines.size(), 1u);
    EXPECT_NE(messages.lines[0].find("HOME is not set"), std::string::npos);
}

}  // namespace
}  // namespace platform
