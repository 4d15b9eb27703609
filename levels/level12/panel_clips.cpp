// The clips inside level 12's inspection panels and the icon of item 5. They live as long as the room
// and keep their frames between openings; the coffee maker's timers run on while its panel is away.
#include "levels/level12/clips.h"

namespace levels::level12 {

using namespace room;

namespace {

// A coffee-maker button: pressed, it starts its timer, or leaves it on its end once it has run out.
NamedProp coffeeButton(std::string symbol, std::string button, std::string sets, std::string timer,
                       std::string ranOut) {
    const std::string path = "panel1_mc.coffemaker." + timer;
    return {std::move(symbol),
            {{ClueToggle{1, std::move(button), {}, std::move(sets), {toFrame(2)}},
              OnFrame{2, {onlyIf(unless(ranOut), {propPlay(path, 2)}, {propTo(path, 9)})}}}}};
}

NamedProp timer(std::string symbol, std::string sets) {
    return {std::move(symbol), {{OnFrame{9, {stop()}}, FrameFlag{9, std::move(sets)}}}};
}

}  // namespace

std::vector<NamedProp> panelClips() {
    return {
        coffeeButton("hytu_4734", "milk1", "ph10", "t1", "ph13"),
        coffeeButton("lkurt_4733", "green", "ph11", "t2", "ph14"),
        coffeeButton("___hj_4731", "coffee", "ph12", "t3", "ph15"),
        timer("CFGRS532RFG_4580", "ph13"),
        timer("VBHJYSTEN_4586", "ph14"),
        timer("yto_4592", "ph15"),

        {"h6y_4736", {{UseTarget{1, {"hitobj3"}}}, true}},
        {"ftyu_4737",
         {{TimedSequence{2, 300, {toFrame(3)}, true}, TimedSequence{3, 300, {toFrame(4)}, true},
           TimedSequence{4, 300, {toFrame(5)}, true}, PickupClip{5, {"object6", "object7"}, true},
           OnFrame{5, {hideBlocker()}}}}},
        // The icon of item 5 mirrors what is left in the box.
        {"ki87o_4713", {{RestoreClip{5, {"object6", "object7"}, {}, false}, OnFrame{6, {toFrame(5)}}}}},

        {"grte_4739", {{UseTarget{1, {"hitobj4"}}}, true}},
        {"_9_4740",
         {{TimedSequence{2, 300, {toFrame(3)}, true}, OnFrame{3, {hideBlocker()}},
           ClueToggle{3, "glass1", {}, "ph16", {toFrame(4)}},
           ClueToggle{4, "glass2", {}, "", {toFrame(3)}}}}},

        {"dt_4747", {{ClueToggle{1, "jaddi", {}, "ph19", {toFrame(2)}}, PickupClip{3, {"object12"}, true}}}},
        {"i7u_4753", {{ClueToggle{1, "clues1", {}, "ph18", {toFrame(2)}}}}},
        {"Symbol60copy2_4756",
         {{ClueToggle{1, "rope", {}, "ph20", {toFrame(2)}}, UseTarget{2, {"hitobj6"}},
           PickupClip{3, {"object13"}, true}}}},
    };
}

}  // namespace levels::level12
