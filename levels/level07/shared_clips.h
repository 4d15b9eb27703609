// The two clip classes of level 7 that level 8 places as well: the container that offers item 1 and its
// twin on the wall. Each acts on whichever room is running.
#pragma once

#include "room/behaviours.h"

namespace levels::level07 {

room::NamedProp itemOneDrawer();
room::NamedProp itemOneTwin();

}  // namespace levels::level07
