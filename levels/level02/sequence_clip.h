// A scene clip whose timed sequence takes an item for good and only records its outcome at its end (the
// radio, both covers). A star or toy check may send the room to another view while such a sequence runs;
// the outcome is then recorded as the clip leaves, so the level cannot be lost with the item.
#pragma once

#include <memory>
#include <string>

#include "room/actions.h"
#include "room/prop_clip.h"

namespace levels::level02 {

class SequenceClip : public room::PropClip {
  public:
    SequenceClip(const engine::ClipInit& init, std::shared_ptr<const room::PropSpec> spec,
                 std::string outcome);

    // The use that starts the sequence, and its last step (which records the outcome itself).
    void begin(room::Room& room);
    void end() { room_.reset(); }

  protected:
    void removedFromStage() override;

  private:
    std::string outcome_;
    std::weak_ptr<engine::Clip> room_;  // set while the sequence runs
};

// Steps for a clip's declaration: the sequence begins, or reaches its end.
room::Action beginSequence();
room::Action endSequence();

// Registers a symbol whose clip is a SequenceClip with the given declaration and outcome flag.
void registerSequence(engine::SymbolRegistry& symbols, const std::string& symbol, room::PropSpec spec,
                      std::string outcome);

}  // namespace levels::level02
