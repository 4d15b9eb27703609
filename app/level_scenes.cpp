/*
 * Checks the level scene files up front and hands out their text later, when a symbol is first
 * needed. The constructor parses each file on its own, builds a sorted index from symbol to file,
 * and validates each file against the resident library and the files it places from; the parsed
 * libraries are then dropped. fileFor() and pendingFileOf() look symbols up in that index and
 * share one flag per file, which tells whether the file was handed out.
 */
#include "app/level_scenes.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace app {

namespace {

std::optional<std::string> readText(const std::string& file, std::vector<std::string>& errors) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    if (in) text << in.rdbuf();
    // Asks the file stream, not the text stream: copying an empty file sets the fail bit on `text`
    // alone, so an empty file gives empty text and no error here.
    if (!in) {
        errors.push_back(file + ": cannot be read");
        return std::nullopt;
    }
    return text.str();
}

std::string clashMessage(const std::string& symbol, const std::string& first, const std::string& again) {
    return again + ": symbol '" + symbol + "' is already defined in " + first;
}

bool parseInto(engine::SceneLibrary& library, const std::string& file, std::vector<std::string>& errors) {
    const std::optional<std::string> text = readText(file, errors);
    if (!text) return false;
    engine::LoadResult r = engine::parseSceneFile(file, *text, library);
    errors.insert(errors.end(), r.errors.begin(), r.errors.end());
    return r.ok();
}

// The symbols `library` places that neither it nor `resident` defines, sorted.
std::vector<std::string> placedFromElsewhere(const engine::SceneLibrary& library,
                                             const engine::SceneLibrary& resident) {
    std::vector<std::string> names;
    for (const auto& [name, symbol] : library.symbols())
        for (const engine::Placement& p : symbol.children)
            if (!library.find(p.symbol) && !resident.find(p.symbol)) names.push_back(p.symbol);
    // unique() drops only neighbours that are equal, hence the sort before it.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

}  // namespace

LevelScenes::LevelScenes(std::vector<std::string> files, const engine::SceneLibrary& resident,
                         std::vector<std::string>& errors)
    : files_(std::move(files)), handedOut_(files_.size(), false) {
    // Each file alone first: what it defines, what it places from other level files; a file that places
    // from none of them is checked here and then.
    std::vector<std::vector<std::string>> placed(files_.size());
    std::vector<bool> parsed(files_.size(), false);
    for (std::size_t i = 0; i < files_.size(); ++i) {
        // A separate library for each file, so a symbol defined by two level files does not clash
        // while parsing; the index finds that below.
        engine::SceneLibrary library = resident.emptyOver();
        parsed[i] = parseInto(library, files_[i], errors);
        for (const auto& [name, symbol] : library.symbols()) {
            // The path that sorts first is named as the first definition, even if it is the level
            // file: with a.json here and b.json resident, b.json is the one said to define the
            // symbol again.
            if (const engine::Symbol* existing = resident.find(name))  // named as reading in order would
                errors.push_back(clashMessage(name, std::min(files_[i], existing->file),
                                              std::max(files_[i], existing->file)));
            index_.push_back({name, i});
        }
        placed[i] = placedFromElsewhere(library, resident);
        if (placed[i].empty()) library.validate(errors, {&resident});
    }
    // Stable, so entries of one symbol stay in the order of files_. If files 2 and 5 both define
    // it, the entry of file 2 stays and file 5 is reported.
    std::stable_sort(index_.begin(), index_.end(),
                     [](const Entry& a, const Entry& b) { return a.symbol < b.symbol; });
    const auto clash = [&](const Entry& first, const Entry& again) {
        if (first.symbol != again.symbol) return false;
        errors.push_back(clashMessage(again.symbol, files_[first.file], files_[again.file]));
        return true;
    };
    // The comparison also reports: each dropped entry leaves its message in `errors`. Afterwards a
    // symbol has one entry, as entryOf() expects.
    index_.erase(std::unique(index_.begin(), index_.end(), clash), index_.end());
    index_.shrink_to_fit();

    // Then each of the others over the files it places from.
    for (std::size_t i = 0; i < files_.size(); ++i) {
        // Files that place from no other were validated in the first pass, and the faults of
        // unparsed ones are already in the list.
        if (placed[i].empty() || !parsed[i]) continue;
        const std::vector<std::size_t> from = filesPlacedFrom(i, placed);
        if (std::find(from.begin(), from.end(), i) != from.end()) {
            // The runtime adds a file after those it places from, which a loop has no order for.
            errors.push_back(files_[i] + ": places symbols of files that place symbols of it in turn");
            continue;
        }
        if (std::any_of(from.begin(), from.end(), [&](std::size_t f) { return !parsed[f]; }))
            continue;  // their faults are reported already
        // These files parsed without fault in the first pass, so messages from parsing them again
        // go to a list that is dropped. What validation finds still goes to `errors`.
        std::vector<std::string> reported;
        engine::SceneLibrary others = resident.emptyOver(), own = resident.emptyOver();
        for (std::size_t f : from) parseInto(others, files_[f], reported);
        parseInto(own, files_[i], reported);
        own.validate(errors, {&resident, &others});
    }
}

// Follows placements through any number of files: if A places from B and B from C, A gets both.
// The starting file is not entered in advance, so it appears in the result only when a loop leads
// back to it, which is how the constructor detects one.
std::vector<std::size_t> LevelScenes::filesPlacedFrom(
    std::size_t file, const std::vector<std::vector<std::string>>& placed) const {
    std::vector<std::size_t> found;
    std::vector<std::size_t> todo{file};
    while (!todo.empty()) {
        const std::size_t from = todo.back();
        todo.pop_back();
        // A symbol that no level file defines has no entry and is passed over here.
        for (const std::string& name : placed[from])
            if (const Entry* entry = entryOf(name);
                entry && std::find(found.begin(), found.end(), entry->file) == found.end()) {
                found.push_back(entry->file);
                todo.push_back(entry->file);
            }
    }
    return found;
}

const LevelScenes::Entry* LevelScenes::entryOf(const std::string& symbol) const {
    // A binary search, valid only once the constructor has sorted index_. The pointer returned
    // stays good because the index does not change after that.
    auto it = std::lower_bound(index_.begin(), index_.end(), symbol,
                               [](const Entry& e, const std::string& s) { return e.symbol < s; });
    return it != index_.end() && it->symbol == symbol ? &*it : nullptr;
}

std::optional<engine::SceneSource::File> LevelScenes::fileFor(const std::string& symbol,
                                                              std::vector<std::string>& errors) {
    const Entry* entry = entryOf(symbol);
    // Nothing comes back without an error when the symbol is unknown here or its file was already
    // given out. If one file defines two symbols, asking for the first leaves nothing to return
    // for the second.
    if (!entry || handedOut_[entry->file]) return std::nullopt;
    // Set before reading, so a file that cannot be read is reported once and not tried again.
    handedOut_[entry->file] = true;
    std::optional<std::string> text = readText(files_[entry->file], errors);
    if (!text) return std::nullopt;
    return File{files_[entry->file], std::move(*text)};
}

const std::string* LevelScenes::pendingFileOf(const std::string& symbol) const {
    const Entry* entry = entryOf(symbol);
    // Leaves the flag alone, so asking does not use up the file. The pointer is into files_ and
    // lasts no longer than this object.
    return entry && !handedOut_[entry->file] ? &files_[entry->file] : nullptr;
}

}  // namespace app
