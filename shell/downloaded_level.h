// One start of a downloaded level (14 to 18) on the level host: download, digest check, load, then the
// package's display on the host and its clock running. Destroying it stops and unloads the package.
#pragma once

#include <memory>

#include "engine/clip.h"
#include "shell/package_host.h"
#include "shell/services.h"

namespace shell {

class Mainclass;

class DownloadedLevel {
  public:
    // `container` is the level host's `cont_mc`; both it and the root outlive this object.
    DownloadedLevel(Mainclass& root, engine::Clip& container, int level);
    ~DownloadedLevel();
    DownloadedLevel(const DownloadedLevel&) = delete;
    DownloadedLevel& operator=(const DownloadedLevel&) = delete;

    void begin();
    // The player left the level host: a download still under way never arrives.
    void abandon();
    // Still waiting for the package's bytes.
    bool downloading() const { return downloading_; }

  private:
    void downloaded(DownloadResult result);
    // Whether the module offers everything this game needs; says why not.
    bool usable(const PlumbrookLevelPackage& package);
    void present(std::unique_ptr<LevelModule> module);
    // Tells the player why the level cannot start (and the log the details), and offers to try again.
    void fail(const std::string& tellPlayer, const std::string& details);
    void showProblem(const std::string& text);
    void retry();

    Mainclass& root_;
    engine::Clip& container_;
    int level_;
    Downloader::Id download_ = 0;
    bool downloading_ = false;
    // Declared before the host and display so that it is unloaded only after they are gone.
    std::unique_ptr<LevelModule> module_;
    PackageHost host_;
    std::shared_ptr<engine::Clip> display_;
    void* state_ = nullptr;
    bool started_ = false;
};

}  // namespace shell
