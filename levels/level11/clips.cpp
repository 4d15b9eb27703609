// The scene clips of level 11's views: the fish tank, the photo frame, the passage to the second wall,
// the rod box, the letter cups, the bulb box, the bulbs, the keys box and the exit door, each working
// clip with its display twin where another view shows it.
#include "levels/level11/clips.h"

namespace levels::level11 {

using namespace room;

namespace {

NamedProp prop(std::string symbol, std::vector<Behaviour> behaviours) {
    return {std::move(symbol), PropSpec{std::move(behaviours), false}};
}

// The keys box shows its nine tiles in order, as the arrow board starts.
OnFrame tilesInOrder() {
    OnFrame f{1, {}};
    for (int k = 1; k <= 9; ++k) f.then.push_back(childTo("s" + std::to_string(k), k));
    return f;
}

}  // namespace

std::vector<NamedProp> viewClips() {
    return {
        prop("kuiol_4293",
             {
                 TimedSequence{2, 300, {toFrame(3)}, true},
                 TimedSequence{3, 300, {toFrame(4)}, true},
                 TimedSequence{4, 300, {toFrame(5)}, true},
                 PickupClip{5, {"object5"}, true},
                 OnFrame{5, {hideBlocker()}},
             }),
        prop("ryh_4115", {RestoreClip{5, {"object5"}, {}, false}}),

        // Every view that shows the frame holds this clip, so it works wherever it is seen.
        prop("kyiko_4299",
             {
                 ClueToggle{1, "ph1f", {}, "ph5", {toFrame(2)}},
                 UseTarget{2, {"hitobj4"}},
                 TimedSequence{3, 300, {toFrame(4)}, true},
                 OnFrame{4, {hideBlocker()}},
                 ClueToggle{4, "ppframe", {}, "ph6", {toFrame(5)}},
                 TimedSequence{5, 300, {jump("s10")}, true},
             }),

        // Frames 2 to 14 play at the display rate; the blocker raised by the photo frame stays up until
        // the passage stands open.
        prop("mmj_4304",
             {
                 OnFrame{15, {stop(), hideBlocker()}},
                 FrameFlag{15, "ph7"},
                 ViewJump{15, "sec_click", "s1"},
             }),

        rodBox(),

        prop("k8o9i_4323",
             {
                 TimedSequence{2, 300, {toFrame(3)}, true},
                 TimedSequence{3, 300, {toFrame(4)}, true},
                 PickupClip{4, {"object11"}, true},
                 OnFrame{4, {hideBlocker()}},
             }),
        prop("rthn_4249", {RestoreClip{4, {"object11"}, {}, false}}),

        prop("jutuu_4307", {PickupClip{2, {"object13"}, true}}),
        prop("jy_4251", {RestoreClip{2, {"object13"}, {}, false}}),

        prop("juy_4314",
             {
                 TimedSequence{2, 300, {toFrame(3)}, true},
                 TimedSequence{3, 300, {jump("s22")}, true},
             }),
        // The blocker stays up from the door's use to the level's end.
        prop("p09_4319",
             {
                 OnFrame{3, {onlyIf(when("use6"), {hideBlocker()}), onlyIf(when("use7"), {showBlocker()})}},
                 ViewJump{3, "zoomclue", "s20"},
             }),
        prop("yhh_4271", {ViewJump{3, "zoomcluer", "s22"}}),

        prop("k8o9_4312", {tilesInOrder(), PickupClip{2, {"object15"}, true}}),
        prop("_7uj_4273", {tilesInOrder(), RestoreClip{2, {"object15"}, {}, false}}),

        prop("_879oi_4316",
             {
                 TimedSequence{2, 300, {toFrame(3)}, true},
                 TimedSequence{3, 300, {jump("s22")}, true},
             }),
        prop("kyu8io_4318", {LevelEndClip{4, 0, 0}}),
    };
}

NamedProp rodBox() { return prop("jh78i_4793", {PickupClip{2, {"object8"}, true}}); }

std::vector<NamedProp> allClips() {
    std::vector<NamedProp> all = viewClips();
    for (NamedProp& p : panelClips()) all.push_back(std::move(p));
    return all;
}

}  // namespace levels::level11
