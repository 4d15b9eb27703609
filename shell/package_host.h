// What the game offers a running level package: the C table of root calls and clip operations, bound to
// one root and the package's display.
#pragma once

#include <memory>
#include <string>

#include "engine/clip.h"
#include "plumbrook/level_package.h"

namespace shell {

class Mainclass;

class PackageHost {
  public:
    PackageHost(Mainclass& root, int level);
    PackageHost(const PackageHost&) = delete;
    PackageHost& operator=(const PackageHost&) = delete;

    // The display the package's paths are resolved in; until it is set every clip call fails.
    void setDisplay(const std::shared_ptr<engine::Clip>& display) { display_ = display; }
    const PlumbrookHost* table() const { return &table_; }

    // The table's functions, with the context already turned back into this object.
    Mainclass& root() { return root_; }
    int level() const { return level_; }
    engine::Clip* clip(const char* path, const char* op);
    void report(const std::string& message);

  private:
    Mainclass& root_;
    int level_;
    std::weak_ptr<engine::Clip> display_;
    PlumbrookHost table_;
};

}  // namespace shell
