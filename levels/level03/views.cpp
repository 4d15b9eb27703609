// Level 3's views: the two walls with their hotspot tables and the thirty-four close-ups, each with its
// parent, what it wires and how its entry rebuilds the props from the flags (a later line wins).
#include <array>
#include <initializer_list>

#include "levels/level03/rods.h"
#include "levels/level03/setup.h"
#include "levels/level03/steps.h"

namespace levels::level03 {

using namespace room;

namespace {

// Joins rule tables end to end in the order given, so that the lines from rodRestore and
// paperPieces can sit between literal ones. The order is part of the meaning: where two lines move
// the same prop, the later one wins, so moving a part up or down in a caller can change the frame
// a prop ends on.
std::vector<Rule> concat(std::initializer_list<std::vector<Rule>> parts) {
    std::vector<Rule> all;
    // The elements of an initializer_list are const, so the rules are copied here and not moved.
    // An empty part adds nothing.
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Each rod, or its miniature, on the frame that the beads already threaded on it give: the flags in
// ascending order, so the last one placed wins.
std::vector<Rule> rodRestore(const std::array<std::string, 4>& paths) {
    std::vector<Rule> lines;
    // The index r pairs rods()[r] with paths[r], by position and not by name. A path array
    // therefore has to list the rods in table order, one path for each: it has four fixed places,
    // and a longer table would need a longer array.
    for (std::size_t r = 0; r < rods().size(); ++r) {
        const auto& spots = rods()[r].spots;
        // Frame 1 is the empty rod, so a bead on spot k moves it to frame k + 2. For Nidil2 with
        // d61 and d62 set, k = 0 asks for frame 2 and k = 1 for frame 3; the rod ends on 3, which
        // offers bnidi3. Once d66 is set too, k = 5 gives frame 7, one past its six spots, and the
        // rod is full. With none of its flags set, no line applies to the rod.
        for (std::size_t k = 0; k < spots.size(); ++k)
            lines.push_back({when(std::string(spots[k].flag)), {propTo(paths[r], static_cast<int>(k) + 2)}});
    }
    return lines;
}

// The rods as children of zpg2, in the order of rods(). They carry the same names as the table's
// entries, but rodRestore doesn't compare them.
const std::array<std::string, 4> kRods{"Nidil1", "Nidil2", "Nidil3", "Nidil4"};
// The miniatures that firstWall and doorWall both hold under saveball. The first is called yball
// although it stands for Nidil1: only its place in the array ties it to the flags d59 and d60, so
// reordering these paths would show one rod's beads on another.
const std::array<std::string, 4> kRodCopies{"saveball.yball", "saveball.Nidil2", "saveball.Nidil3",
                                            "saveball.Nidil4"};

// The paper pieces of the frame in "zpg14" and of its copy on the second wall, each shown once placed.
std::vector<Rule> paperPieces(const std::string& frame, int complete) {
    std::vector<Rule> lines;
    // Piece k belongs to flag d(k + 22): paper13 to d35, paper14 to d36, and so on up to paper21
    // with d43. The next number, d44, already belongs to yellowball1 of zpg4, so a further piece
    // can't be added just by raising the bound. Each line touches its own piece alone, so the
    // pieces may have been placed in any order.
    for (int k = 13; k <= 21; ++k)
        lines.push_back(
            {when("d" + std::to_string(k + 22)), {alphaTo(frame + ".paper" + std::to_string(k), 1)}});
    // dd35 is a flag of its own, apart from the d35 of paper13, and it moves the whole frame
    // instead of one piece. The target frame is a parameter because the two clips differ:
    // paperframe in zpg14 goes to 10, its copy parFrame on the second wall to 11.
    lines.push_back({when("dd35"), {propTo(frame, complete)}});
    return lines;
}

// The wall sets few flags itself; its restore lines mostly mirror flags that close-ups set. The
// same thing often has another child name in each view, so match lines by flag: temp12 hides
// books1.obj1 here, B.obj1 in zpg33 and thinks12 in zpg7. Several props depend on line order. With
// dd16 and d27 both set, drawbox goes to 2 and then 3; D.drawcol goes to 2 for d14, 3 for z4 and
// back to 2 for z5. Repeated labels among the routes are separate hotspots that open the same
// close-up, so they aren't duplicates to remove.
View firstWall() {
    return {
        .label = "pg1",
        .kind = ViewKind::Main,
        .hotspots = {{.prefix = "pghit",
                      .key = "hit_fun",
                      .routes = {"zpg1", "zpg2", "zpg3", "zpg4", "zpg5", "zpg7", "zpg10", "zpg16", "zpg20",
                                 "zpg29", "zpg29", "zpg10", "zpg33", "zpg33", "zpg35", "zpg8", "zpg33",
                                 "zpg29"}}},
        .jumps = {{"next_btn", "pg2", "nextFunc"}},
        // The buttons inside the boot panels.
        .buttons = {{.child = "panel2_mc.d1",
                     .key = "boot2_fun1",
                     .then = {set("b1"), propTo("panel2_mc.d1", 2)}},
                    {.child = "panel1_mc.boot2",
                     .key = "boot2_fun",
                     .then = {set("b2"), propTo("panel1_mc.boot2", 2)}}},
        .restore = concat({
            {{when("z1"), {propTo("code.keydoor", 2)}},
             {when("temp1"), {hide("thinks1")}},
             {when("temp2"), {hide("thinks2")}},
             {when("temp3"), {hide("thinks3")}},
             {when("temp6"), {hide("thinks6")}},
             {when("temp7"), {hide("image_mc1.thinks7")}},
             {when("temp8"), {hide("thinks8")}},
             {when("temp10"), {hide("cycle.thinks10")}},
             {when("temp12"), {hide("books1.obj1")}},
             {when("dd7"), {propTo("beerow1.obj2", 2)}},
             {when("dd6"), {propTo("beerow1.obj1", 2)}},
             {when("dd8"), {propTo("beerow1.obj3", 2)}},
             {when("dd9"), {propTo("beerow1.obj4", 2)}},
             {when("dd16"), {propTo("drawbox", 2)}},
             {when("d27"), {propTo("drawbox", 3)}},
             {when("temp29"), {hide("thinks29")}},
             {when("temp30"), {hide("thinks30")}},
             {when("d33"), {propTo("show_mc", 2)}},
             {when("d34"), {propTo("show_mc", 3)}},
             {when("d5"), {propTo("drawobj", 2)}},
             {when("d11"), {propTo("beerow1", 2)}},
             {when("d17"), {propTo("car", 2)}},
             {when("d1"), {propTo("drawobj.star1", 2)}},
             {when("d2"), {propTo("drawobj.star2", 2)}},
             {when("d3"), {propTo("drawobj.star3", 2)}},
             {when("d4"), {propTo("drawobj.star4", 2)}},
             {when("d28"), {propTo("billow", 3)}},
             {when("d13"), {propTo("N", 3)}},
             {when("d14"), {propTo("D.drawcol", 2)}},
             {when("d15"), {propTo("D.drawopen", 2)}},
             {when("temp21"), {hide("billow.thinks21")}},
             {when("d44"), {hide("thinks25")}},
             {when("d45"), {hide("D.drawopen.yellowball2")}},
             {when("d47"), {hide("D.drawcol.orangebal2")}}},
            rodRestore(kRodCopies),
            {{when("d81"), {propTo("MainDoor", 3)}},
             {when("d52"), {hide("blueball5")}},
             {when("d51"), {hide("blueball4")}},
             {when("dd53"), {hide("thinks24")}},
             {when("dd55"), {hide("redball3")}},
             {when("d31"), {hide("thinks29")}},
             {when("d32"), {hide("thinks30")}},
             {when("z4"), {propTo("D.drawcol", 3)}},
             {when("z5"), {propTo("D.drawcol", 2)}}},
        }),
    };
}

// Apart from its hotspots and the way back to pg1, this wall has nothing to press: its props
// change in the close-ups and are copied here through the flags. Clicking Billow2 in zpg15, for
// example, sets d19, and the wall then shows its own Billow2 on frame 2. A new prop state in one
// of those close-ups needs a line here as well, or the wall keeps showing the old state.
View secondWall() {
    // The colour box flags add up, since zpga8 sets d20, d21 and d22 in turn and clears none of
    // them. After two clicks d20 and d21 are both set, so the lines ask for frame 2 and then 3,
    // and the box stands on 3. Their ascending order is what makes the furthest step win; with the
    // d20 line last, the box would fall back to frame 2 on each restore.
    return {
        .label = "pg2",
        .kind = ViewKind::Main,
        .hotspots = {{.prefix = "pg2_hit",
                      .key = "hit_fun1",
                      .routes = {"zpg15", "zpg25", "zpg24", "zpg30", "zpga8", "zpg26", "zpg13", "zpg14",
                                 "zpg12", "zpg31", "zpg22", "zpg23"}}},
        .jumps = {{"prv_btn", "pg1", "nextFunc"}},
        .restore = concat({
            {{when("temp5"), {hide("thinks5")}},
             {when("temp4"), {hide("thinks4")}},
             {when("temp9"), {hide("cup1.thinks9")}},
             {when("d12"), {propTo("mir", 3)}},
             {when("d18"), {propTo("Billow1", 2)}},
             {when("d19"), {propTo("Billow2", 2)}},
             {when("d23"), {propTo("book1.book", 2)}},
             {when("d24"), {propTo("handball", 2)}},
             {when("d20"), {propTo("colorbox", 2)}},
             {when("d21"), {propTo("colorbox", 3)}},
             {when("d22"), {propTo("colorbox", 4)}},
             {when("d29"), {propTo("box", 3)}},
             {when("temp11"), {hide("F.thinks11")}}},
            paperPieces("parFrame", 11),
            {{when("d46"), {hide("Billow2.orangebal1")}},
             {when("d49"), {hide("blueball2")}},
             {when("d48"), {hide("blueball1")}},
             {when("d53"), {hide("book1.book.blueball6")}},
             {when("d50"), {hide("box.blueball3")}},
             {when("dd54"), {hide("handball.redball2")}}},
        }),
    };
}

// The door wall seen close: it shows the same props as the first wall, and the exit door.
View doorWall() {
    // Two flags change the ways out of this view. The keypad row in widget_rows.cpp sets z1, which
    // moves key.keydoor to frame 2 and hides back_btn. d81 moves Door to frame 2 and hides
    // objhit3, the way to zpg34; that view also jumps back here on entry once d81 is set. The
    // close-ups zpg21, zpg32 and zpg34 name pg1 as their parent, not this view. Both z1 and d81
    // are also read by firstWall, where they move code.keydoor and MainDoor, so a change to either
    // concerns both views.
    return {
        .label = "zpg33",
        .parent = "pg1",
        .jumps = {{"objhit1", "zpg21", "OBJhit"},
                  {"objhit2", "zpg32", "OBJhit"},
                  {"objhit3", "zpg34", "OBJhit"}},
        .restore = concat({
            {{when("d81"), {hide("objhit3")}},
             {when("temp12"), {hide("B.obj1")}},
             {when("d51"), {hide("blueball4")}},
             {when("dd7"), {propTo("beerow1.obj2", 2)}},
             {when("dd6"), {propTo("beerow1.obj1", 2)}},
             {when("dd8"), {propTo("beerow1.obj3", 2)}},
             {when("dd9"), {propTo("beerow1.obj4", 2)}},
             {when("d11"), {propTo("beerow1", 2)}},
             {when("temp6"), {hide("bet")}},
             {when("d1"), {propTo("drawobj.star1", 2)}},
             {when("d2"), {propTo("drawobj.star2", 2)}},
             {when("d3"), {propTo("drawobj.star3", 2)}},
             {when("d4"), {propTo("drawobj.star4", 2)}},
             {when("d5"), {propTo("drawobj", 2)}},
             {when("d14"), {propTo("D.drawcol", 2)}},
             {when("d15"), {propTo("D.drawopen", 2)}},
             {when("d81"), {propTo("Door", 2)}}},
            rodRestore(kRodCopies),
            // From here on the door wall is left through its three close-ups.
            {{when("z1"), {propTo("key.keydoor", 2), hide("back_btn")}}},
        }),
    };
}

}  // namespace

// A button changes its prop at once and sets a flag; the restore line for that flag repeats the
// change on a later entry. The two must agree: in zpg10, clicking car sets d17 and shows frame 2,
// and the d17 line asks for frame 2 again. For beads the flag isn't written beside the button,
// because pickBead takes it from the bead's kind and number. The restore line must therefore hide
// the bead on that same taken flag, as the d44 line does for yellowball1, or a bead already
// collected would come back into view.
std::vector<View> views() {
    // In zpga8 the colour box tests its last step first, and that order keeps one click to one
    // step. On the first click d20 and d21 are unset, so only the third test passes and the box
    // goes to frame 2. On the second, d20 is set without d21, giving frame 3; on the third, d21
    // without d22 gives frame 4. In the opposite order, the d20 set by the first test would
    // satisfy the next one, and a single click would run through to frame 4. A fourth click
    // matches no test and changes nothing.
    return {
        firstWall(),
        secondWall(),
        {.label = "zpg1",
         .parent = "pg1",
         .targets = {"B.object1", "B.object2", "B.object3", "B.object4"},
         .restore = {{when("dd6"), {propTo("B.object1", 2)}},
                     {when("dd7"), {propTo("B.object2", 2)}},
                     {when("dd8"), {propTo("B.object3", 2)}},
                     {when("dd9"), {propTo("B.object4", 2)}},
                     {when("d11"), {propTo("B", 2)}}}},
        // Each rod's clip wires its own spots.
        {.label = "zpg2", .parent = "pg1", .restore = rodRestore(kRods)},
        // The lace frame wires itself.
        {.label = "zpg3",
         .parent = "pg1",
         .restore = {{when("d33"), {propTo("frames", 2)}}, {when("d34"), {propTo("frames", 3)}}}},
        {.label = "zpg4",
         .parent = "pg1",
         .buttons = {{.child = "yellowball1", .key = "yellow_fun", .then = {pickBead("yellowball1")}}},
         .restore = {{when("d44"), {hide("yellowball1")}}}},
        {.label = "zpg5",
         .parent = "pg1",
         .things = {"thinks1"},
         .restore = {{when("temp1"), {hide("thinks1")}}}},
        {.label = "zpg7",
         .parent = "pg1",
         .things = {"thinks12"},
         .restore = {{when("temp12"), {hide("thinks12")}}}},
        // The colour box opens a step at each of its first three clicks.
        {.label = "zpga8",
         .parent = "pg2",
         .buttons = {{.child = "colorbox",
                      .key = "color_fun1",
                      .then = {onlyIf(when({"d21"}, {"d22"}), {set("d22"), propTo("colorbox", 4)}),
                               onlyIf(when({"d20"}, {"d21"}), {set("d21"), propTo("colorbox", 3)}),
                               onlyIf(unless("d20"), {set("d20"), propTo("colorbox", 2)})}}},
         .restore = {{when("d20"), {propTo("colorbox", 2)}},
                     {when("d21"), {propTo("colorbox", 3)}},
                     {when("d22"), {propTo("colorbox", 4)}}}},
        {.label = "zpg8",
         .parent = "pg1",
         .jumps = {{"zoomhit1", "zpg9", "FU1"}},
         .restore = {{when("d5"), {propTo("drawobj", 2), hide("zoomhit1")}},
                     {when("d1"), {propTo("drawobj.star1", 2)}},
                     {when("d2"), {propTo("drawobj.star2", 2)}},
                     {when("d3"), {propTo("drawobj.star3", 2)}},
                     {when("d4"), {propTo("drawobj.star4", 2)}}}},
        {.label = "zpg9",
         .parent = "zpg8",
         .targets = {"symobj.symbolobj1", "symobj.symbolobj2", "symobj.symbolobj3", "symobj.symbolobj4"},
         .restore = {{when("d1"), {propTo("symobj.symbolobj1", 2)}},
                     {when("d2"), {propTo("symobj.symbolobj2", 2)}},
                     {when("d3"), {propTo("symobj.symbolobj3", 2)}},
                     {when("d4"), {propTo("symobj.symbolobj4", 2)}}}},
        {.label = "zpg10",
         .parent = "pg1",
         .things = {"imager.thinks7", "thinks8", "thinks29", "thinks30"},
         .jumps = {{"zoomhit1", "zpg11", "fun1"}},
         .buttons = {{.child = "car", .key = "goto_car", .then = {set("d17"), propTo("car", 2)}},
                     {.child = "redball3", .key = "redball_Func", .then = {pickBead("redball3")}},
                     {.child = "clip2",
                      .key = "dr_open",
                      .gate = when("dd16"),
                      .then = {set("d27"), propTo("clip2", 3)}}},
         .restore = {{when("d31"), {hide("thinks29")}},
                     {when("d32"), {hide("thinks30")}},
                     {when("temp29"), {hide("thinks29")}},
                     {when("temp30"), {hide("thinks30")}},
                     {when("dd16"), {hide("zoomhit1"), propTo("clip2", 2)}},
                     {when("temp7"), {hide("imager.thinks7")}},
                     {when("temp8"), {hide("thinks8")}},
                     {when("d17"), {propTo("car", 2)}},
                     {when("dd55"), {hide("redball3")}},
                     {when("d27"), {propTo("clip2", 3)}}}},
        // Its only way in, zoomhit1 of "zpg10", is hidden once the crow has its item.
        {.label = "zpg11", .parent = "zpg10", .targets = {"clipCrow"}},
        {.label = "zpg12",
         .parent = "pg2",
         .things = {"thinks4"},
         .restore = {{when("temp4"), {hide("thinks4")}}}},
        {.label = "zpg13",
         .parent = "pg2",
         .things = {"cupm.thinks9"},
         .restore = {{when("temp9"), {hide("cupm.thinks9")}}}},
        {.label = "zpg14",
         .parent = "pg2",
         .targets = {"paperframe.paper13", "paperframe.paper14", "paperframe.paper15", "paperframe.paper16",
                     "paperframe.paper17", "paperframe.paper18", "paperframe.paper19", "paperframe.paper20",
                     "paperframe.paper21"},
         .restore = paperPieces("paperframe", 10)},
        {.label = "zpg15",
         .parent = "pg2",
         .buttons = {{.child = "Billow1", .key = "Billow1_func", .then = {set("d18"), propTo("Billow1", 2)}},
                     {.child = "Billow2", .key = "Billow2_func", .then = {set("d19"), propTo("Billow2", 2)}}},
         .restore = {{when("d18"), {propTo("Billow1", 2)}},
                     {when("d19"), {propTo("Billow2", 2)}},
                     {when("d46"), {hide("Billow2.orangebal1")}}}},
        // drawcol: open from its lock, then closed, then open again, so once reopened it stays open.
        {.label = "zpg16",
         .parent = "pg1",
         .things = {"thinks6"},
         .jumps = {{"n_hit1", "z17", "N_hitzoom"}, {"n_hit2", "z18", "N_hitzoom"}},
         .restore = {{when("d14"), {propTo("drawcol", 2)}},
                     {when("temp6"), {hide("thinks6")}},
                     {when("d15"), {propTo("drawopen", 2), hide("n_hit2")}},
                     {when("d14"), {hide("n_hit1")}},
                     {when("z4"), {propTo("drawcol", 3)}},
                     {when("z5"), {propTo("drawcol", 2)}}}},
        {.label = "z17", .parent = "zpg16"},
        {.label = "z18", .parent = "zpg16"},
        {.label = "zpg20", .parent = "pg1"},
        {.label = "zpg21",
         .parent = "pg1",
         .buttons = {{.child = "blueball4", .key = "Blue_Fun", .then = {pickBead("blueball4")}}},
         .restore = {{when("d51"), {hide("blueball4")}}}},
        {.label = "zpg22",
         .parent = "pg2",
         .targets = {"Box"},
         .buttons = {{.child = "handBall", .key = "hand_fun", .then = {set("d24"), propTo("handBall", 2)}}},
         .restore = {{when("d24"), {propTo("handBall", 2)}},
                     {when("d29"), {propTo("Box", 3)}},
                     {when("dd54"), {hide("handBall.redball2")}}}},
        {.label = "zpg23",
         .parent = "pg2",
         .buttons = {{.child = "blueball2", .key = "Blue_Fun", .then = {pickBead("blueball2")}}},
         .restore = {{when("d49"), {hide("blueball2")}}}},
        {.label = "zpg24",
         .parent = "pg2",
         .things = {"thinks11"},
         .restore = {{when("temp11"), {hide("thinks11")}}}},
        {.label = "zpg25",
         .parent = "pg2",
         .buttons = {{.child = "book", .key = "book_fun", .then = {set("d23"), propTo("book", 2)}}},
         .restore = {{when("d23"), {propTo("book", 2)}}, {when("d53"), {hide("book.blueball6")}}}},
        {.label = "zpg26",
         .parent = "pg2",
         .buttons = {{.child = "blueball1", .key = "Blue_Fun", .then = {pickBead("blueball1")}}},
         .restore = {{when("d48"), {hide("blueball1")}}}},
        {.label = "zpg27",
         .parent = "pg1",
         .targets = {"billow"},
         .buttons = {{.child = "redball1", .key = "redball_Func", .then = {pickBead("redball1")}}},
         .restore = {{when("d28"), {propTo("billow", 3)}}, {when("dd53"), {hide("redball1")}}}},
        {.label = "zpg28",
         .parent = "pg1",
         .things = {"thinks3"},
         .restore = {{when("temp3"), {hide("thinks3")}}}},
        {.label = "zpg29",
         .parent = "pg1",
         .targets = {"mi_mc"},
         .things = {"thinks2"},
         .jumps = {{"hitobj1", "zpg28", "Fun1"}, {"hitobj2", "zpg27", "Fun1"}},
         .restore = {{when("temp3"), {hide("ch")}},
                     {when("temp2"), {hide("thinks2")}},
                     {when("d13"), {propTo("mi_mc", 3)}},
                     {when("d28"), {propTo("billow", 3)}},
                     {when("dd53"), {hide("thinks22")}}}},
        {.label = "zpg30",
         .parent = "pg2",
         .things = {"thinks5"},
         .restore = {{when("temp5"), {hide("thinks5")}}}},
        {.label = "zpg31",
         .parent = "pg2",
         .targets = {"Dost"},
         .restore = {{when("d12"), {propTo("Dost", 3)}}}},
        // The code box with the keypad.
        {.label = "zpg32", .parent = "pg1"},
        doorWall(),
        {.label = "zpg34",
         .parent = "pg1",
         .targets = {"lastDoor"},
         .restore = {{when("d81"), {jump("zpg33")}}}},
        {.label = "zpg35",
         .parent = "pg1",
         .buttons = {{.child = "blueball5", .key = "Blue_Fun", .then = {pickBead("blueball5")}}},
         .restore = {{when("d52"), {hide("blueball5")}}}},
    };
}

}  // namespace levels::level03
