/*
 * Plays a level without its puzzle: entering frame 1 starts the clock and wires the exit button,
 * and finish saves, scores and leads to the next page.
 */
#include "stand_in_room.h"

#include "engine/names.h"
#include "engine/symbols.h"
#include "shell/shell.h"

namespace shell::test {

StandInRoom::StandInRoom(const engine::ClipInit& init)
    : engine::Clip(init), number_(engine::numberAfter(init.symbol.name, "escLevel").value_or(0)) {
    addFrameScript(1, [this] {
        Mainclass* root = rootOf(runtime());
        root->ophide().visible = false;
        root->startClock(number_);
        if (number_ <= 2) root->incFunc();
        if (engine::Clip* exit = require("exit_btn"))
            exit->on(engine::Event::Down, "finish", [this] { finish(); });
    });
}

void StandInRoom::finish() {
    Mainclass* root = rootOf(runtime());
    root->options().visible = false;
    // Saving comes before scoring because it puts a replay's time back to the stored one: 1300
    // seconds become 400 again, and the score stays 12500.
    root->incFunc();
    root->scoreFunc(number_);
    const std::string next = number_ == kFirstDownloadedLevel - 1 ? "scorepage" : "escapepage";
    after(500, [this, next] { rootOf(runtime())->jumpTo(next); });
}

void registerStandInRooms(engine::SymbolRegistry& registry) {
    for (int n = 1; n < kFirstDownloadedLevel; ++n)
        registry.add<StandInRoom>(engine::composeName("escLevel", n));
}

}  // namespace shell::test
