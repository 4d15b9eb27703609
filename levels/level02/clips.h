// Level 2's scene clips, by family: the star finds, the radio, the drum, the covers, the keyhole, the
// wheel lock, the boxes and their twins, the drawers, the toy holes, the star slots and the exit door.
#pragma once

#include <vector>

#include "engine/symbols.h"
#include "room/behaviours.h"

namespace levels::level02 {

// Every clip that is a declaration (all but the toy shelves, which are code of their own).
std::vector<room::NamedProp> declaredClips();
void registerClips(engine::SymbolRegistry& symbols);

}  // namespace levels::level02
