// The scene clips of level 10's views: the sofa, the red buttons, the turning photo, the star chart, the
// cat basket, the wheel and the brown pot, the cups, the blue stand, the door and two scrambled pictures,
// each working clip with its display twin.
#include "levels/level10/clips.h"

#include "room/lists.h"

namespace levels::level10 {

using namespace room;

namespace {

// A red button: pressed while its gate holds, it locks the room and 300 ms later shows the photo.
NamedProp redButton(std::string symbol, std::string button, Condition gate, std::string sets) {
    return {std::move(symbol),
            {{
                ClueToggle{1, std::move(button), std::move(gate), std::move(sets), {toFrame(2)}},
                TimedSequence{2, 300, {jump("s4")}, true},
            }}};
}

// The brown pot of "s8", played through three turns by the wheel; each turn keeps the room blocked from
// its first frame to its last.
NamedProp workingPot() {
    std::vector<Behaviour> b;
    for (int first : {3, 9, 16}) b.push_back(OnFrame{first, {showBlocker()}});
    for (int last : {8, 15, 21}) b.push_back(OnFrame{last, {hideBlocker(), stop()}});
    b.push_back(RestoreClip{21, {"object12"}, {}, false});
    b.push_back(ViewJump{21, "botkey", "s10"});
    return {"gfgvfcgv_4504", {std::move(b)}};
}

}  // namespace

std::vector<NamedProp> viewClips() {
    return {
        {"jcopy_4468",
         {{ClueToggle{1, "seat1", {}, "ph1", {toFrame(2)}}, PickupClip{2, {"object1", "object2"}, true}}}},
        {"r6hn_4336", {{RestoreClip{2, {"object1", "object2"}, {}, false}}}},

        redButton("yyjnh_4474", "buttt", when("use1"), "ph12"),
        redButton("t4tjr_tml_4477", "buttt1", when({"use2", "openhouse"}), "ph13"),

        // Both turns keep the blocker up until the photo faces the player: the second turn starts from a
        // restore that passes frame 5, which lowers the blocker, so frame 4 raises it again. Otherwise a
        // back press in those 600 ms would drop the turn for good (its guard ph17 is already set).
        {"lupo_4479",
         {{
             TimedSequence{2, 600, {toFrame(5)}, true},
             TimedSequence{4, 600, {toFrame(6)}, true},
             FrameFlag{5, "ph14"},
             ViewJump{5, "zoomswap", "s18"},
             OnFrame{5, {hideBlocker()}},
             FrameFlag{6, "ph15"},
             ViewJump{6, "zoomswap1", "s19"},
             OnFrame{6, {hideBlocker()}},
             PickupClip{7, {"object5", "object6", "object7", "object8"}, true},
         }}},
        {"jhykyu_4351", {{RestoreClip{7, {"object5", "object6", "object7", "object8"}, {}, false}}}},

        // The chart's own button, a child of the chart that shares its name with the view's jump.
        {"kurtd_4328",
         {{
             ClueToggle{2, "hitc", {}, "", {playFrom(3)}},
             FrameFlag{3, "ph3"},
             FrameFlag{15, "ph4"},
             FrameFlag{31, "ph5"},
             FrameFlag{52, "ph6"},
             OnFrame{74, {toFrame(2)}},
         }}},

        {"iyo8_4488", {{PickupClip{3, {"object11"}, true}}}},
        {"tg_4399", {{RestoreClip{3, {"object11"}, {}, false}}}},

        {"kuik_4503",
         {{
             ClueToggle{1, "wh1", when("use11"), "ph18", {propPlay("brownpot", 3), toFrame(2)}},
             ClueToggle{2, "wh2", {}, "ph19", {propPlay("brownpot", 9), toFrame(3)}},
             ClueToggle{3, "wh3", {}, "ph20", {propPlay("brownpot", 16), toFrame(4)}},
         }}},
        workingPot(),
        {"gfgvfcgv_4400", {{PickupClip{20, {"object12"}, true}}}},
        {"gfgvfcgvcopy2_4402", {{RestoreClip{21, {"object12"}, {}, false}}}},

        {"hytuj_4511",
         {{
             TimedSequence{2, 300, {toFrame(3)}, false},
             PickupClip{3, {"object13"}, true},
             OnFrame{3, {hideBlocker()}},
         }}},
        {"yhji8y__4341", {{RestoreClip{3, {"object13"}, {}, false}}}},

        {"_8uyt_4519", {{PickupClip{2, {"object9", "object10"}, true}}}},
        {"_8JJ_4364", {{RestoreClip{2, {"object9", "object10"}, {}, false}}}},

        {"bh_4515", {{LevelEndClip{2, 0, 0}}}},

        {"_8ytg_4353", {{ShuffleDisplay{1, 9, "s"}}}},
        {"rujyhm_4356", {{ShuffleDisplay{1, 9, "s"}}}},
    };
}

std::vector<NamedProp> allClips() { return join<NamedProp>({viewClips(), panelClips()}); }

}  // namespace levels::level10
