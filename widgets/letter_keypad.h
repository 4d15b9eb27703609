// The letter keypad: four keys type one letter each into a text field and a clear key empties it; the
// right word, with the room's gate, opens the keypad on its second frame, where a key lies ready.
#pragma once

#include <string>

#include "widgets/widget.h"

namespace widgets {

class LetterKeypad final : public Widget {
  public:
    LetterKeypad(const engine::ClipInit& init, const WidgetContext& context);

  private:
    void keyFun(int k);
    void clearFun();
    engine::Clip* text() const { return require("text_mc"); }
};

}  // namespace widgets
