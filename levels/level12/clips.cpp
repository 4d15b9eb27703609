// The scene clips of level 12's views: the bookstand, the four cupboards, the radio, the scenery
// picture and its tiles, the television, the radar box, the exit door and its run, each working clip
// with its display twin where another view shows it.
#include "levels/level12/clips.h"

#include "levels/level11/clips.h"
#include "room/lists.h"

namespace levels::level12 {

using namespace room;

namespace {

NamedProp prop(std::string symbol, std::vector<Behaviour> behaviours) {
    return {std::move(symbol), PropSpec{std::move(behaviours), false}};
}

// The radio's signal plays on from the last button while it has not yet run out, and stands on its
// end once it has.
const std::vector<Rule> workingSignal{
    {when({"ph8"}, {"ph9"}), {propPlay("radio.signal", 2)}},
    {when("ph9"), {propTo("radio.signal", 6)}},
};

}  // namespace

std::vector<NamedProp> viewClips() {
    return {
        prop("h6y5tu_4772",
             {
                 ClueToggle{1, "bstand", {}, "ph1", {toFrame(2)}},
                 ClueToggle{2, "bstand1", {}, "ph2", {toFrame(3)}},
                 ClueToggle{3, "bstand2", {}, "ph3", {toFrame(4)}},
                 PickupClip{4, {"object1"}, true},
             }),
        prop("YTHN_4635", {RestoreClip{4, {"object1"}, {}, false}}),

        prop("k8i_4781", {PickupClip{2, {"object2", "object3"}, true}}),
        prop("YHN_4598", {RestoreClip{2, {"object2", "object3"}, {}, false}}),
        prop("mjnuyi_4789", {PickupClip{2, {"object4"}, true}}),
        prop("YRGF_4578", {RestoreClip{2, {"object4"}, {}, false}}),
        prop("ko_4791", {PickupClip{2, {"object5"}, true}}),
        prop("ztrdg_4602", {RestoreClip{2, {"object5"}, {}, false}}),
        level11::rodBox(),
        prop("drg_4606", {RestoreClip{2, {"object8"}, {}, false}}),
        prop("_8iu_4795", {PickupClip{3, {"object9", "object10"}, true}}),
        prop("hghngnj_4644", {RestoreClip{3, {"object9", "object10"}, {}, false}}),

        // One button at a time; the last sets the signal going.
        prop("kicopy2_4786",
             {
                 ClueToggle{1, "butt1", {}, "ph5", {toFrame(2)}},
                 ClueToggle{2, "butt2", {}, "ph6", {toFrame(3)}},
                 ClueToggle{3, "butt3", {}, "ph7", {toFrame(4)}},
                 ClueToggle{4, "butt4", {}, "ph8", {toFrame(5), propPlay("radio.signal", 2)}},
             }),
        prop("kjyuik_4785", {OnFrame{6, {stop()}}, FrameFlag{6, "ph9"}}),
        prop("_456_4784", {RestoreClip{2, {}, workingSignal, false}}),
        // The display radios show the signal's end only once it has run out, as puzzled2 needs.
        prop("hnfgh_4613", {RestoreClip{2, {}, {{when("ph9"), {propTo("radio.signal", 6)}}}, false}}),

        prop("_99_4779", {TimedSequence{2, 300, {jump("s3")}, true}}),
        prop("Symbol22copy5_4773", {OnFrame{2, {hideBlocker()}}}),
        prop("Symbol70copy2_4656", {ShuffleDisplay{2, 3, "s"}}),

        prop("srf_4766", {ClueToggle{2, "remote1", {}, "ph17", {toFrame(3)}}}),

        prop("cgsratfg_4797",
             {
                 ClueToggle{4, "exits", {}, "ph22", {toFrame(5)}},
                 TimedSequence{5, 300, {toFrame(6)}, true},
                 TimedSequence{6, 300, {toFrame(7)}, true},
                 TimedSequence{7, 300, {toFrame(8)}, true},
                 TimedSequence{8, 300, {toFrame(9)}, true},
                 PickupClip{9, {"object14"}, true},
                 OnFrame{9, {hideBlocker()}},
             }),
        prop("trsgb_4653", {RestoreClip{9, {"object14"}, {}, false}}),
        prop("cxftdr5aw43tgfr_4804",
             {
                 TimedSequence{2, 300, {toFrame(3)}, true},
                 TimedSequence{3, 300, {jump("s22")}, true},
             }),
        prop("iu7_4800", {RestoreClip{9, {"object14"}, {}, false}, LevelEndClip{13, 0, 0}}),
    };
}

std::vector<NamedProp> allClips() { return join<NamedProp>({viewClips(), panelClips()}); }

}  // namespace levels::level12
