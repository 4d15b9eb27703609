// The class of the rooms' scene clips (PropClip): it gives each frame one script that runs, in order, the
// steps of every behaviour declared for that frame, and finds the running room at every step.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/clip.h"
#include "engine/symbols.h"
#include "room/behaviours.h"

namespace room {

class Room;

class PropClip : public engine::Clip {
  public:
    PropClip(const engine::ClipInit& init, std::shared_ptr<const PropSpec> spec);

    // The room this clip reports to; null, with a report, when there is none.
    Room* room();
    // Adds a step to the frame's script, after the steps already there: for clips with code of their own.
    void onFrame(int frame, std::function<void()> step);

  private:
    void install(const Behaviour& b);
    // On entering `frame`, wires the child `button` (hand cursor; `press`, else the generation's event for
    // clip buttons) to `onPress`.
    void wireButtonOn(int frame, const std::string& button, std::optional<engine::Event> press,
                      std::function<void()> onPress);

    std::shared_ptr<const PropSpec> spec_;
    std::map<int, std::vector<std::function<void()>>> steps_;
};

// Registers symbols whose clips are exactly their declarations.
void registerProp(engine::SymbolRegistry& symbols, const std::string& symbol, PropSpec spec);
void registerProps(engine::SymbolRegistry& symbols, std::span<const NamedProp> props);

}  // namespace room
