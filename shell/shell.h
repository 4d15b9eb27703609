// How the game is put together: the shell's classes registered under their scene symbols, the root
// created and put on the stage, and the root found again from anywhere.
#pragma once

#include "engine/runtime.h"
#include "shell/mainclass.h"
#include "shell/services.h"

namespace shell {

// Registers Mainclass, the loading screen, the level container and the link clips. The services must
// outlive every runtime the registry serves; the settings are copied.
void registerShell(engine::SymbolRegistry& registry, Services& services, const Settings& settings);

// Creates the root, names it "root" and puts it on the stage, which starts the game on its loading
// screen. Null (with the error reported) when "Mainclass" is not registered.
Mainclass* startGame(engine::Runtime& runtime);

// The stage's child named "root", or null before the game has started.
Mainclass* rootOf(engine::Runtime& runtime);
// The same root as the rooms see it: for clips and widgets that stand outside any room.
RoomHost* hostOf(engine::Runtime& runtime);

}  // namespace shell
