// escLevel5, the room of level 5: a generation-5 room built from its declaration that also listens to the
// device's motion, which keeps the shaken house open while its close-up is shown.
#pragma once

#include <optional>

#include "engine/clip.h"
#include "room/room.h"
#include "shell/services.h"

namespace levels::level05 {

class escLevel5 : public room::Room {
  public:
    explicit escLevel5(const engine::ClipInit& init);
    ~escLevel5() override;

    // At the room's first start: from then on every reading goes to updateHandler, until the room leaves
    // the stage (the root keeps a left room, so its listener must not outlive its place there).
    void listenToMotion();
    bool listening() const { return listener_.has_value(); }
    // One reading of the device's motion; only its arrival counts.
    void updateHandler();

    bool callOwn(std::string_view name, std::span<const int> args) override;

  protected:
    void removedFromStage() override;

  private:
    void stopListening();

    shell::Accelerometer* accelerometer_ = nullptr;
    std::optional<shell::Accelerometer::ListenerId> listener_;
    bool listened_ = false;
};

}  // namespace levels::level05
