// Input and notice events as clips and the stage receive them.
#pragma once

#include <functional>
#include <string>

#include "engine/geometry.h"

namespace engine {

class Clip;

enum class Event { Down, Up, Click, Move, Over, Out, EnterFrame, KeyDown };

enum class Key { Back, Other };

struct InputEvent {
    Event type = Event::Down;
    Point stage;                    // pointer position in stage coordinates
    Clip* target = nullptr;         // the clip that was hit (or the stage)
    Clip* currentTarget = nullptr;  // the clip whose handler runs now
    Key key = Key::Other;
    bool defaultPrevented = false;  // a key handler cancels the system's default action
    void preventDefault() { defaultPrevented = true; }
};

using Handler = std::function<void(InputEvent&)>;

}  // namespace engine
