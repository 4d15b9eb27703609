// The families' common values as row builders: a level's widget rows, in its own folder, are written with
// them, each changing only what is its own.
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "widgets/row.h"

namespace widgets {

inline constexpr engine::Glow kLatchGlow{0xFFFFFF, 7, 1, 3, 8, 4};
inline constexpr engine::Glow kOrangeGlow{0xFF6633, 7, 1, 3, 8, 4};
inline constexpr engine::Glow kWhiteGlow{0xFFFFFF, 7, 7, 7, 7, 7};
inline constexpr engine::Glow kGreenGlow{0xCCFFCC, 7, 7, 7, 7, 7};

std::vector<Gate> testGate(std::string_view flag);
std::vector<Gate> walkGates(std::initializer_list<std::string_view> flags);

// The dial locks of levels 5 to 8: wired after 0 ms, results 100 ms after the solve, advert at the solve.
WidgetRow dialLock(std::string_view name, int dials, int positions, std::vector<int> targets,
                   std::vector<Gate> gates, std::vector<Step> results);
// The dial locks of level 4: wired while being built; some keep their dials live and answer at once.
WidgetRow sol(std::string_view name, std::string_view handler, Controls dials, int positions,
              std::vector<int> targets, std::string_view gate, std::vector<Step> results,
              std::optional<engine::Millis> delay, bool live);
// Counting dial locks of levels 10 to 13: dials `z1`.., wired after 300 ms, gates in every dial's match,
// results 300 ms after the solve.
WidgetRow countingLock(std::string_view name, int positions, std::vector<int> targets,
                       std::vector<Gate> gates, std::vector<Step> results);
// Level 2's counting locks sit on their room's timeline and test their gate when the counter is full.
WidgetRow roomCountingLock(std::string_view name, Controls dials, int positions, std::vector<int> targets,
                           std::vector<Gate> gates, std::vector<Step> results);
// Level 3's locks answer a click, are wired while being built, and open 100 ms after the solve. They
// test their gate with the code, so a right code before the clue leaves them live.
WidgetRow numberLock(std::string_view name, Controls dials, std::vector<int> targets, std::string_view gate,
                     std::vector<Step> results);
WidgetRow pressSequence(std::string_view name, Controls keys, std::vector<int> order, std::vector<Gate> gates,
                        std::vector<Step> results, KeyMarks marks);
WidgetRow swapTiles(std::string_view name, std::vector<int> targets, std::vector<Gate> gates,
                    std::vector<Step> results);
WidgetRow needleClock(std::string_view name, int turns, std::string_view flag, double offset);
// A family of one member: the row gives the rest.
WidgetRow single(std::string_view name, Family family, Make maker);

}  // namespace widgets
