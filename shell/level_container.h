// The level host's container `cont_mc`: it holds the running level, and owns a downloaded level's
// session, so leaving the level host drops a download under way and unloads a running package.
#pragma once

#include <memory>

#include "engine/clip.h"
#include "shell/downloaded_level.h"

namespace shell {

class LevelContainer : public engine::Clip {
  public:
    explicit LevelContainer(const engine::ClipInit& init) : engine::Clip(init) {}
    ~LevelContainer() override;

    void startDownloaded(Mainclass& root, int level);
    const DownloadedLevel* downloaded() const { return downloaded_.get(); }

  protected:
    void removedFromStage() override;

  private:
    std::unique_ptr<DownloadedLevel> downloaded_;
};

}  // namespace shell
