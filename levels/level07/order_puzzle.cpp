// Level 7's order puzzle: four objects in the panels of items 10 to 13, each woken by item 14 and worked
// to its last frame by a chain of buttons. The order in which they are finished is kept in pusharray1 to
// pusharray4 (0: no entry yet), stamped as a finish number on each object's icon, read by the order dials
// of "zoom20" and shown by the two order displays.
#include <string>

#include "engine/names.h"
#include "levels/level07/setup.h"

namespace levels::level07 {

using namespace room;

namespace {

// The objects' buttons react on a click.
constexpr auto kClick = engine::Event::Click;

constexpr int kObjects = 4;

struct OrderObject {
    int number{};  // the value it adds to pusharray
    std::string symbol{};
    std::string target{};
    // Button k is shown on frames[k] and leads to frames[k + 1]; the last frame finishes the object.
    std::vector<std::string> buttons{};
    std::vector<int> frames{};
    std::vector<std::string> stepFlags{};  // set on arriving at frames[k]
    int item{};                            // whose icon shows the finish number
    std::string iconText{};
};

std::vector<OrderObject> orderObjects() {
    return {
        {.number = 1,
         .symbol = "hgfhgf_3444",
         .target = "hitstobj8",
         .buttons = {"bun", "bun1", "bun2", "bun3"},
         .frames = {2, 3, 4, 5, 7},
         .stepFlags = {"gap24", "gap25", "gap26", "gap27", "gap29"},
         .item = 13,
         .iconText = "t_txt4"},
        {.number = 2,
         .symbol = "d3e_3413",
         .target = "hitstobj7",
         .buttons = {"fre", "fre4", "fre6"},
         .frames = {2, 3, 4, 6},
         .stepFlags = {"gap20", "gap21", "gap22", "gap23"},
         .item = 12,
         .iconText = "t_txt3"},
        {.number = 3,
         .symbol = "deww43_3433",
         .target = "hitstobj5",
         .buttons = {"ba1", "ba1a", "ba12"},
         .frames = {2, 3, 4, 6},
         .stepFlags = {"gap11", "gap12", "gap13", "gap14"},
         .item = 10,
         .iconText = "t_txt1"},
        {.number = 4,
         .symbol = "zxcxzv_3416",
         .target = "hitstobj6",
         .buttons = {"ca1", "ca2", "ca3", "cat"},
         .frames = {2, 3, 4, 5, 7},
         .stepFlags = {"gap15", "gap16", "gap17", "gap18", "gap19"},
         .item = 11,
         .iconText = "t_txt2"},
    };
}

std::string numbered(std::string_view prefix, int n) { return engine::composeName(prefix, n); }

// The last frame: the first arrival records the object's place in the order (the first empty entry of
// pusharray) and its finish number; every arrival (the panel's close passes it again) writes the finish
// number on the icon, if the icon's frame holds its field.
Action finish(const OrderObject& o) {
    const std::string counter = numbered("cn", o.number);
    std::vector<Action> firstEmptyEntry;
    for (int k = kObjects; k >= 1; --k) {
        const std::string entry = numbered("pusharray", k);
        firstEmptyEntry = {onlyIf(unless(entry), {set(entry, o.number)}, std::move(firstEmptyEntry))};
    }
    const std::string guard = numbered("arrbool", o.number);
    return onlyIf({}, {onlyIf(unless(guard), {set(guard), firstEmptyEntry.front(),
                                              setFromFlag(counter, "cl1"), addTo("cl1", 1)}),
                       itemShowsCounter(o.item, o.iconText, counter)});
}

NamedProp objectClip(const OrderObject& o) {
    std::vector<Behaviour> b{UseTarget{1, {o.target}}};
    const std::size_t steps = o.buttons.size();
    for (std::size_t k = 0; k < steps; ++k) {
        b.push_back(FrameFlag{o.frames[k], o.stepFlags[k]});
        std::vector<Action> then{toFrame(o.frames[k + 1])};
        // Item 14 is back in the bar once its object is finished, unless all four have had their turn.
        if (k + 1 == steps)
            then.insert(then.end(),
                        {showItem(14), onlyIf(when({"use5", "use6", "use7", "use8"}), {hideItem(14)})});
        b.push_back(ClueToggle{o.frames[k], o.buttons[k], {}, "", std::move(then), kClick});
    }
    b.push_back(FrameFlag{o.frames[steps], o.stepFlags[steps]});
    b.push_back(OnFrame{o.frames[steps], {finish(o)}});
    return {o.symbol, {std::move(b)}};
}

// The order displays put their children s1 to s4 on the frames of the order's entries.
Action showOrder() {
    std::vector<Action> steps;
    for (int k = 1; k <= kObjects; ++k)
        steps.push_back(onlyIf(when(numbered("pusharray", k)),
                               {childToFlag(numbered("s", k), numbered("pusharray", k))}));
    return onlyIf({}, std::move(steps));
}

}  // namespace

std::vector<NamedProp> orderClips() {
    std::vector<NamedProp> all;
    for (const OrderObject& o : orderObjects()) all.push_back(objectClip(o));
    // The icons of items 10 to 13 write their object's finish number on its last frame.
    all.push_back({"t_3376", {{CounterDisplay{6, "t_txt1", "cn3"}}}});
    all.push_back({"ghrh_3383", {{CounterDisplay{7, "t_txt2", "cn4"}}}});
    all.push_back({"ghtr_3392", {{CounterDisplay{6, "t_txt3", "cn2"}}}});
    all.push_back({"t5t6_3367", {{CounterDisplay{7, "t_txt4", "cn1"}}}});
    // The counters show a finish number as it stands when they are made.
    all.push_back({"vgfdgdf_3363", {{CounterDisplay{1, "t_txt1", "cn1"}}, true}});
    all.push_back({"ghfhfgj_3365", {{CounterDisplay{1, "t_txt2", "cn2"}}, true}});
    all.push_back({"yjkuhmj_3361", {{CounterDisplay{1, "t_txt3", "cn3"}}, true}});
    all.push_back({"hfggg_3359", {{CounterDisplay{1, "t_txt4", "cn4"}}, true}});
    all.push_back({"d3eww_3515", {{PickupClip{3, {"thing15"}}, OnFrame{3, {showOrder()}}}}});
    all.push_back({"cdfg_3281", {{RestoreClip{3, {"thing15"}}, OnFrame{3, {showOrder()}}}}});
    return all;
}

}  // namespace levels::level07
