// The two puzzles of level 6 whose pieces several views show: the bee's four pieces (bee, fly, ffly) and
// the picture board's twenty-five (the board of "zoom32" and its twin butter). Which item fits which board
// place is the board table; the views, the use rules and the clips read it from here.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "room/actions.h"
#include "room/setup.h"

namespace levels::level06 {

// Target hitstobj(11 + k) takes item kBoard[k - 1] and shows place sk.
inline constexpr std::array<int, 25> kBoard{34, 31, 19, 16, 27, 33, 25, 17, 18, 24, 35, 28, 20,
                                            15, 32, 26, 38, 13, 36, 29, 11, 14, 30, 37, 12};
inline constexpr int kFirstBoardTarget = 12;

// Every use of the targets first .. last made, and the flags in `also`.
room::Condition usesDone(int first, int last, std::vector<std::string> also = {});
room::Condition beeDone();

// "zoom13": each bee use hides its target and makes its piece of the bee opaque.
std::vector<room::Rule> beeUses();
// A view that shows `prop`, the bee's twin: a piece per use, then `whenDone` once all four are in.
std::vector<room::Rule> beeRestore(const std::string& prop, std::vector<room::Action> whenDone);

// "zoom32": the targets, and each use hiding its target and filling its place once the picture has been
// seen; the complete board leads on to "zoom33".
std::vector<room::Wire> boardTargets();
std::vector<room::Rule> boardUses();
// A view that shows the board's twin: a piece per use, then `whenDone` once `done` holds.
std::vector<room::Rule> boardRestore(room::Condition done, std::vector<room::Action> whenDone);

}  // namespace levels::level06
