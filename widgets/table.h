// The placement table: one row for every widget class of the game.
#pragma once

#include <vector>

#include "widgets/row.h"

namespace widgets {

std::vector<WidgetRow> placementTable();

}  // namespace widgets
