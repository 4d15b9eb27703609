// Copy-on-write snapshots of the whole game: a forked child goes on from the parent's exact state,
// writes what it found to a pipe and ends without running any exit handler, so nothing it did
// reaches the parent or its files.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace app::explore {

// Runs `work` in a child, which writes what it returns to the parent and ends; the child's text, or
// nothing with `error` set when the child could not be made or ended on a signal.
bool inChild(const std::function<std::string()>& work, std::string& text, std::string& error);

// Children started to run side by side; `collect` gives their texts in the order they were started.
class Children {
  public:
    ~Children();
    bool start(const std::function<std::string()>& work, std::string& error);
    // Each started child's text, or its error as "!" and the reason; no child is left running.
    std::vector<std::string> collect();

  private:
    struct Child {
        int pid;
        int fd;
    };
    std::vector<Child> running_;
};

}  // namespace app::explore
