// Scene clips that carry an outgoing link with them and work wherever the art places them.
#pragma once

#include "engine/clip.h"
#include "shell/links.h"

namespace shell {

// Its button `escape_btn` opens the maker's store listing.
class Symbol70_3918 : public engine::Clip {
  public:
    Symbol70_3918(const engine::ClipInit& init, Links links);

  private:
    Links links_;
};

// The whole clip opens the game's store page in English.
class iopfsdf_3920 : public engine::Clip {
  public:
    iopfsdf_3920(const engine::ClipInit& init, Links links);

  private:
    Links links_;
};

// The whole clip opens the sibling game's store page.
class rfgethrytgyh_4970 : public engine::Clip {
  public:
    rfgethrytgyh_4970(const engine::ClipInit& init, Links links);

  private:
    Links links_;
};

}  // namespace shell
