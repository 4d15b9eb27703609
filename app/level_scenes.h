// The levels' scene files, most of the game's scene data: each is checked when the game starts, but read
// into the runtime only when the game first needs one of its symbols (one level plays at a time).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime.h"
#include "engine/scene.h"

namespace app {

class LevelScenes final : public engine::SceneSource {
  public:
    // Finds every fault that reading `files` into `resident` (the files read whole) at once would find,
    // reading one file at a time together with the files it places from, and keeps only which file
    // defines which symbol. The faults go to `errors`.
    LevelScenes(std::vector<std::string> files, const engine::SceneLibrary& resident,
                std::vector<std::string>& errors);

    std::optional<File> fileFor(const std::string& symbol, std::vector<std::string>& errors) override;
    const std::string* pendingFileOf(const std::string& symbol) const override;

  private:
    struct Entry {
        std::string symbol;
        std::size_t file;
    };
    const Entry* entryOf(const std::string& symbol) const;
    // The files `file` places from, directly or through others (itself among them in a loop); `placed`
    // holds, for each file, the symbols it places that it does not define.
    std::vector<std::size_t> filesPlacedFrom(std::size_t file,
                                             const std::vector<std::vector<std::string>>& placed) const;

    std::vector<std::string> files_;
    std::vector<bool> handedOut_;
    std::vector<Entry> index_;  // by symbol; a sorted vector is a third of a map's size
};

}  // namespace app
