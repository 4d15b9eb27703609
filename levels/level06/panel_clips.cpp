// The clips inside level 6's inspection panels and item 1's icon. They live as long as the room and keep
// their frames between openings.
#include <string>

#include "levels/level06/clips.h"
#include "levels/level06/pieces.h"

namespace levels::level06 {

using namespace room;

namespace {

std::vector<std::string> boxThings() {
    std::vector<std::string> names;
    for (int n = 10; n <= 20; ++n) names.push_back("thing" + std::to_string(n));
    return names;
}

// Frame 4 of the box and of its icon: a piece for each of the four uses, and on to frame 2 once all are
// in (`alsoHideTargets`: the box's own places are hidden once used).
std::vector<Rule> boxPieces(bool alsoHideTargets) {
    std::vector<Rule> rules;
    for (int k = 1; k <= 4; ++k) {
        Rule r{when("use" + std::to_string(4 + k)), {childTo("s" + std::to_string(k), 2)}};
        if (alsoHideTargets) r.then.insert(r.then.begin(), hide("hitstobj" + std::to_string(4 + k)));
        rules.push_back(std::move(r));
    }
    rules.push_back({usesDone(5, 8), {toFrame(2)}});
    return rules;
}

}  // namespace

std::vector<NamedProp> panelClips() {
    return {
        {"cdsgfs_2400",
         {{ClueToggle{1, "yt", {}, "gap5", {toFrame(4)}}, FrameFlag{4, "gap7"},
           UseTarget{4, {"hitstobj5", "hitstobj6", "hitstobj7", "hitstobj8"}},
           RestoreClip{4, {}, boxPieces(true)}, ClueToggle{2, "mk", {}, "gap6", {toFrame(5)}},
           RestoreClip{2, boxThings()}, OnFrame{3, {toFrame(2)}}, PickupClip{5, boxThings()}}}},
        {"xsgfdhgf_2284",
         {{RestoreClip{2, boxThings()}, OnFrame{3, {toFrame(2)}}, RestoreClip{4, {}, boxPieces(false)}}}},
        {"dsfgrt_2388",
         {{ClueToggle{1, "buy", {}, "gap9", {toFrame(3)}}, FrameFlag{2, "gap10"},
           PickupClip{2, {"thing41"}}}}},
        {"hgfhjgj_2385",
         {{ClueToggle{1, "pep", {}, "", {toFrame(2)}}, OnFrame{2, {itemTo(23, 2)}}, FrameFlag{2, "gap11"}}}},
        {"xcvgbfdg_2412",
         {{ClueToggle{1, "od", {}, "", {toFrame(2)}}, OnFrame{2, {itemTo(39, 2)}}, FrameFlag{2, "gap12"}}}},
    };
}

}  // namespace levels::level06
