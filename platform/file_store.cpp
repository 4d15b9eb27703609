#include "platform/file_store.h"

#include <charconv>
#include <string_view>
#include <vector>

namespace platform {

namespace {

// What the player is told, once each run at most.
constexpr const char* kDamaged =
    "Your saved progress was damaged. It is kept aside, and the game starts afresh.";
constexpr const char* kUnreadable =
    "Your saved progress could not be read, so this game's progress will not be saved.";
constexpr const char* kUnsaved = "Your progress cannot be saved on this computer right now.";

// The file holds 37 short lines; anything much larger is not ours.
constexpr std::size_t kMaxFileSize = 64 * 1024;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

bool wholeNumberInRange(std::string_view text, int& value) {
    if (text.empty()) return false;
    int parsed = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (ec != std::errc() || end != text.data() + text.size() || parsed < 0 ||
        parsed > shell::kMaxProgressValue)
        return false;
    value = parsed;
    return true;
}

bool isIndexedKey(std::string_view key, std::string_view stem) {
    if (!key.starts_with(stem)) return false;
    const std::string_view digits = key.substr(stem.size());
    if (digits.empty() || digits.size() > 2 || digits.front() == '0') return false;
    int n = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    return ec == std::errc() && end == digits.data() + digits.size() && n >= 1 && n <= shell::kLastLevel;
}

struct Parsed {
    bool damaged = false;
    std::string why;  // what made it damaged
    std::map<std::string, int, std::less<>> values;
    std::vector<std::string> ignored;  // one note per line left out
};

// Damaged means "not a file of key=value lines": binary bytes or a line without '='. A well-formed
// line with a key or value this game does not know is only left out, so one bad entry does not cost
// the player the rest of their progress.
Parsed parse(std::string_view text) {
    Parsed result;
    // The game writes none, but an editor may put a UTF-8 byte order mark before the first line.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    // Every save writes at least one line, so an empty file is a save that never reached the disk.
    if (text.empty()) return {true, "it is empty", {}, {}};
    if (text.size() > kMaxFileSize) return {true, "larger than a progress file can be", {}, {}};
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        for (unsigned char c : line) {
            if (c < 0x20 && c != '\t' && c != '\r') {
                return {true, "line " + std::to_string(lineNumber) + " holds binary bytes", {}, {}};
            }
        }
        line = trim(line);
        if (line.empty()) continue;
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            return {true, "line " + std::to_string(lineNumber) + " is not key=value", {}, {}};
        }
        const std::string_view key = trim(line.substr(0, eq));
        const std::string_view valueText = trim(line.substr(eq + 1));
        int value = 0;
        if (!FileStore::isProgressKey(key)) {
            result.ignored.push_back("line " + std::to_string(lineNumber) + ": unknown key");
        } else if (!wholeNumberInRange(valueText, value)) {
            result.ignored.push_back("line " + std::to_string(lineNumber) + ": " + std::string(key) +
                                     " is not a whole number from 0 to " +
                                     std::to_string(shell::kMaxProgressValue));
        } else {
            result.values.insert_or_assign(std::string(key), value);
        }
    }
    return result;
}

}  // namespace

FileStore::FileStore(std::string dir, std::string name, FileSystem& fs, Report report, std::string dirError)
    : dir_(std::move(dir)), name_(std::move(name)), fs_(fs), report_(std::move(report)) {
    if (dir_.empty()) {
        cannotSave_ = dirError.empty() ? "no data directory" : std::move(dirError);
        return;
    }
    path_ = dir_ + "/" + name_;
    // Without the lock a temporary found here may be another game's save in progress.
    if (lockFolder()) removeStaleTemporaries();
    if (heldElsewhere_) {
        cannotSave_ = "another game is using " + dir_;
        return;
    }
    read();
}

// False when the store goes on without the lock; saving is still tried, since it may work where
// locking does not (a file system without locks), and losing this run's progress is worse.
bool FileStore::lockFolder() {
    std::string error;
    // A folder that cannot be made is told by the first save.
    if (!fs_.makeDirectories(dir_, error)) return false;
    lock_ = fs_.lockFile(path_ + ".lock", heldElsewhere_, error);
    if (!lock_ && !heldElsewhere_)
        report_("plumbrook: " + error + "; a second game on this folder would go unnoticed");
    return lock_ != nullptr;
}

bool FileStore::isProgressKey(std::string_view key) {
    return key == "selectCnt" || isIndexedKey(key, "gameScore") || isIndexedKey(key, "timeCount");
}

void FileStore::read() {
    std::string error;
    const std::optional<std::string> text = fs_.readFile(path_, kMaxFileSize, error);
    if (!text) {
        if (error.empty()) return;  // first run: nothing saved yet
        // Replacing a file we could not read would throw away progress we never saw.
        cannotSave_ = error;
        report_("plumbrook: cannot read the saved progress (" + error +
                "); starting without it, and this run's progress will not be saved");
        failureReported_ = true;
        notice_ = kUnreadable;
        return;
    }
    Parsed parsed = parse(*text);
    if (parsed.damaged) {
        setAside(parsed.why);
        return;
    }
    for (const std::string& note : parsed.ignored) report_("plumbrook: " + path_ + ", " + note + " left out");
    values_ = std::move(parsed.values);
}

// A save killed before its rename leaves its temporary file behind; nothing else writes these names,
// and under the folder's lock no other game is saving.
void FileStore::removeStaleTemporaries() {
    for (const std::string& name : fs_.namesStartingWith(dir_, temporaryPrefix()))
        fs_.removeFile(dir_ + "/" + name);
}

std::string FileStore::temporaryPrefix() const { return name_ + ".tmp-"; }

// Each damaged file gets a name of its own (Corvane.damaged, Corvane.damaged-2, ...): an earlier copy
// may still hold progress the player wants back.
void FileStore::setAside(const std::string& why) {
    constexpr int kMaxCopies = 1000;
    std::string aside;
    std::string error;
    bool moved = false;
    for (int copy = 1; copy <= kMaxCopies && !moved; ++copy) {
        aside = path_ + ".damaged" + (copy == 1 ? "" : "-" + std::to_string(copy));
        bool taken = false;
        moved = fs_.renameNoReplace(path_, aside, taken, error);
        if (!moved && !taken) break;
    }
    notice_ = kDamaged;
    if (moved) {
        report_("plumbrook: the saved progress in " + path_ + " is damaged (" + why + "); moved it to " +
                aside + " and starting without saved progress");
    } else {
        report_("plumbrook: the saved progress in " + path_ + " is damaged (" + why +
                ") and could not be set aside (" + error +
                "); starting without saved progress, and this run's progress will not be saved");
        cannotSave_ = "the damaged progress file could not be set aside";
        failureReported_ = true;
        notice_ = kUnreadable;
    }
}

std::optional<int> FileStore::get(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void FileStore::set(std::string_view key, int value) { values_.insert_or_assign(std::string(key), value); }

bool FileStore::fail(const std::string& error) {
    if (!failureReported_) {
        report_("plumbrook: cannot save progress (" + error + "); the game goes on without saving");
        failureReported_ = true;
        notice_ = kUnsaved;
    }
    return false;
}

bool FileStore::flush() {
    if (!cannotSave_.empty()) return fail(cannotSave_);
    std::string text;
    for (const auto& [key, value] : values_) text += key + "=" + std::to_string(value) + "\n";

    std::string error;
    if (!fs_.makeDirectories(dir_, error)) return fail(error);
    std::string temporary;
    const int fd = fs_.createTemporary(dir_, temporaryPrefix(), temporary, error);
    if (fd < 0) return fail(error);
    // The old file stays in place until the new one is whole on the disk.
    bool written = fs_.writeAll(fd, text, error) && fs_.syncFile(fd, error);
    std::string closeError;
    const bool closed = fs_.closeFile(fd, closeError);
    if (written && !closed) error = closeError;
    if (!written || !closed || !fs_.renameFile(temporary, path_, error)) {
        fs_.removeFile(temporary);
        return fail(error);
    }
    if (!fs_.syncDirectory(dir_, error)) return fail(error);
    return true;
}

}  // namespace platform
