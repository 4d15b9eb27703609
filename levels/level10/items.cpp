// Level 10's items: the eleven use rules, the four inspection panels and the two release hooks.
#include "levels/level10/setup.h"

namespace levels::level10 {

using namespace room;

namespace {

UseRule rule(int item, std::string target, std::string sets, std::vector<Action> effects) {
    UseRule r;
    r.item = item;
    r.target = std::move(target);
    r.sets = std::move(sets);
    r.effects = std::move(effects);
    return r;
}

// The four balls go on their stands once the colour chart has been read; the last of them lets the
// chart go (hook 2 checks that all four stand).
UseRule colour(int item, std::string target, std::string sets, std::string stand) {
    UseRule r = rule(item, std::move(target), std::move(sets), {propTo(std::move(stand), 2)});
    r.needs = when("ph2");
    r.hooks = {"freefun2"};
    return r;
}

// An item's panel; a container also names the item inside and its removal latch.
Panel panel(int item, std::string name, std::string close, int content = 0, std::string latch = {}) {
    Panel p;
    p.item = item;
    p.panel = std::move(name);
    p.close = std::move(close);
    p.content = content;
    p.latch = std::move(latch);
    return p;
}

}  // namespace

std::vector<UseRule> useRules() {
    UseRule corner = rule(15, "hitobj10", "use10", {propTo("panel3_mc.cllue", 3)});
    corner.hideTarget = false;  // the clue clip's next frame no longer shows it
    return {
        rule(1, "hitobj1", "use1", {propTo("photoframe1", 2)}),
        rule(2, "hitobj2", "use2", {propTo("photoframe2", 2)}),
        colour(7, "hitobj3", "use3", "orange1"),
        colour(5, "hitobj4", "use4", "green1"),
        colour(8, "hitobj5", "use5", "red1"),
        colour(6, "hitobj6", "use6", "blue1"),
        rule(10, "hitobj7", "use7", {propTo("catpuz", 2)}),
        // The cups' 300 ms fill hides the blocker again when it offers item 13.
        rule(12, "hitobj8", "use8", {showBlocker(), propTo("bottcups", 2)}),
        rule(13, "hitobj9", "use9", {propTo("greenpot", 2)}),
        corner,
        rule(11, "hitobj11", "use11", {propTo("brownpot", 2)}),
    };
}

std::vector<Panel> panels() {
    Panel chart = panel(3, "panel1_mc", "close1");
    chart.onClose = {{when("ph2"), {itemTo(3, 2)}}};

    // The box: its lid closes again at every close unless the lock is open; it leaves the bar once the
    // envelope inside has been taken.
    Panel box = panel(4, "panel2_mc", "close2", 14, "a14");
    box.onClose = {{when("ph8"), {itemTo(4, 1), propTo("panel2_mc.box", 1)}},
                   {when("opennumber"), {itemTo(4, 2), propTo("panel2_mc.box", 3)}}};

    Panel note = panel(9, "panel3_mc", "close3");
    note.onClose = {
        {when("ph9"), {itemTo(9, 2)}}, {when("use10"), {itemTo(9, 3)}}, {when("ph11"), {itemTo(9, 4)}}};

    Panel envelope = panel(14, "panel4_mc", "close4", 15, "a15");
    envelope.onClose = {{when("ph10"), {itemTo(14, 2)}}};

    return {chart, box, note, envelope};
}

std::vector<Hook> hooks() {
    return {
        {"freefun1", when("opendoor"), "fr1", 9, true, {}},
        {"freefun2", when({"use3", "use4", "use5", "use6"}), "fr2", 3, true, {}},
    };
}

}  // namespace levels::level10
