// The scene clips of level 13's views: the cups, the lamp, the cupboards, the ring stand, the bells and
// the wheel puzzle's holders, the door and the end, each working clip with its display twin where
// another view shows it.
#include "levels/level13/clips.h"

#include <array>

#include "engine/clip.h"
#include "room/lists.h"
#include "room/room.h"

namespace levels::level13 {

using namespace room;

namespace {

NamedProp prop(std::string symbol, std::vector<Behaviour> behaviours) {
    return {std::move(symbol), PropSpec{std::move(behaviours), false}};
}

// A timed opening from frame 2 to `last`, 300 ms a step, blocked throughout.
std::vector<Behaviour> opening(int last) {
    std::vector<Behaviour> b;
    for (int f = 2; f < last; ++f) b.push_back(TimedSequence{f, 300, {toFrame(f + 1)}, true});
    b.push_back(OnFrame{last, {hideBlocker()}});
    return b;
}

struct Holder {
    const char* symbol;
    int last;
};
constexpr std::array<Holder, 3> kHolders{{{"_8_4092", 6}, {"_tfuikj__4093", 6}, {"_d6tu_4094", 7}}};

// One press can latch two or three wheels at once: the blocker comes down only when no holder of the
// wheel puzzle is still turning.
Action hideBlockerOnceAllStill() {
    std::vector<Action> steps{hideBlocker()};
    for (std::size_t k = kHolders.size(); k-- > 0;)
        steps = {onlyAtFrames("wheelpuzz.colorspuz.puz" + std::to_string(k + 1), 2, kHolders[k].last - 1, {},
                              std::move(steps))};
    return steps.front();
}

NamedProp holder(const Holder& h, int levelsFrame) {
    std::vector<Behaviour> b;
    for (int f = 2; f < h.last; ++f) b.push_back(TimedSequence{f, 300, {toFrame(f + 1)}, true});
    b.push_back(
        OnFrame{h.last, {hideBlockerOnceAllStill(), propTo("wheelpuzz.colorspuz.levels", levelsFrame)}});
    return prop(h.symbol, std::move(b));
}

// The glow cupboard's nine lights start when it opens.
Action lightsOn() {
    std::vector<Action> all;
    for (int k = 1; k <= 9; ++k) all.push_back(propPlay("boxcupboard.s" + std::to_string(k), 2));
    return onlyIf({}, std::move(all));
}

}  // namespace

std::vector<NamedProp> viewClips() {
    return {
        prop("_7copy2_4101", {LevelEndClip{4, 0, 0}}),
        prop("deytdb_4099",
             {TimedSequence{2, 300, {toFrame(3)}, true}, TimedSequence{3, 300, {jump("s19")}, true}}),
        holder(kHolders[0], 2),
        holder(kHolders[1], 3),
        holder(kHolders[2], 3),

        prop("tyh_4069", join<Behaviour>({opening(4), {PickupClip{4, {"object4"}, true}}})),
        prop("h6yru_4074", join<Behaviour>({opening(4), {PickupClip{4, {"wheels7"}, true, "addfun1"}}})),
        prop("r454y6t_4087", join<Behaviour>({opening(3), {PickupClip{4, {"object11", "object12"}, true}}})),
        prop("kicopy3_4085",
             {
                 OnFrame{3, {showBlocker(), lightsOn()}},
                 TimedSequence{3, 2200, {toFrame(4)}, true},
                 FrameFlag{4, "ph7"},
                 PickupClip{4, {"object9"}, true},
                 OnFrame{4, {hideBlocker()}},
             }),
        prop("hr6uy_4076", join<Behaviour>({opening(3), {ViewJump{3, "zoomno", "s43"}}})),
        prop("j768_4080", {PickupClip{2, {"wheels5"}, true, "addfun1"}, PickupClip{2, {"object6"}, true}}),
        prop("yikyu_4090", {PickupClip{3, {"object13"}, true}}),

        prop("_8gfb_3924", {RestoreClip{2, {"object6"}, {{when("k5"), {hide("wheels5")}}}, false}}),
        prop("_8jthg_3939", {RestoreClip{4, {}, {{when("k7"), {hide("wheels7")}}}, false}}),
        prop("_8jthg_4066", {RestoreClip{4, {}, {{when("k7"), {hide("wheels7")}}}, false}}),
        prop("tyh_4064", {RestoreClip{4, {"object4"}, {}, false}}),
        prop("gref_3964", {RestoreClip{4, {"object11", "object12"}, {}, false}}),
        prop("ht_3953", {RestoreClip{4, {"object9"}, {}, false}}),
        prop("trgcopy6_3978", {RestoreClip{3, {"object13"}, {}, false}}),
    };
}

std::vector<NamedProp> allClips() {
    std::vector<NamedProp> all = viewClips();
    for (NamedProp& p : panelClips()) all.push_back(std::move(p));
    return all;
}

}  // namespace levels::level13
