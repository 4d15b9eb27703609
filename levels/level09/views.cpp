// Level 9's views: the room "s1" with its nineteen hotspots, the walkthrough button and the restores of
// the props it shows, and the close-ups "s2" to "s20", each with what its entry wires and restores (a
// later line wins over an earlier one).
#include <algorithm>

#include "levels/level09/setup.h"
#include "room/room.h"

namespace levels::level09 {

using namespace room;

namespace {

constexpr int kCloseUps = 19;  // "s2" to "s20", hotspots hit1 to hit19

// The tile board of "s4": the six tiles that count, and where the tiles sit.
constexpr int kTiles = 14;
constexpr int kCorrectTiles[] = {2, 5, 7, 8, 11, 13};
const std::string kBoard = "mi_mc.mi1_mc";

std::string foundFlag(int tile) { return "fd" + std::to_string(tile); }

View theRoom() {
    HotspotTable hotspots{.prefix = "hit", .key = "hitfun"};
    for (int k = 1; k <= kCloseUps; ++k) hotspots.routes.emplace_back("s" + std::to_string(k + 1));
    return {
        .label = "s1",
        .kind = ViewKind::Main,
        .hotspots = {hotspots},
        .buttons = {{.child = "walk1_mc", .key = "walkfun", .then = {openWalkthrough()}}},
        .restore =
            {
                {{}, {hide("pauseBg_mc")}},
                {when("t3"), {hideItem(2)}},
                {when("bo"), {propTo("dust_mc", 2)}},
                {when("t1"), {hide("sobj1_mc")}},
                {when("nu"), {propTo("shoe_mc", 2)}},
                {when("cat"), {propTo("cat_mc", 4)}},
                {when("dress4"), {propTo("dress_mc", 5)}},
                {when("t11"), {hide("boxx_mc")}},
                {when("phone"), {propTo("rock_mc.r1_mc", 2)}},
                {when("pom"), {propTo("box_mc", 4)}},
                {when("sh"), {propTo("ds_mc.dro1_mc.dro2_mc", 2)}},
                {when("t10"), {hide("mirro_mc.jewel_mc")}},
                {when("loli"), {propTo("bag_mc", 3)}},
                {when("rh"), {propTo("soba_mc", 2)}},
                {when("lh"), {propTo("ligh_mc.ligh1_mc", 2)}},
                {when("mirror"), {propTo("mirro_mc.mirro1_mc", 3)}},
                {when("mat"), {propTo("mat1_mc", 5)}},
                {when("pomx1"), {propTo("mat1_mc", 6)}},
                {when("h8"), {propTo("poms_mc.poms1_mc.pom1_mc", 2)}},
                {when("h17"), {propTo("poms_mc.poms1_mc.pom3_mc", 2)}},
                {when("h18"), {propTo("poms_mc.poms1_mc.pom2_mc", 2)}},
                {when("fin"), {propTo("poms_mc", 4)}},
            },
    };
}

// A press on a tile counts once per visit when the board's gate is open and the tile is one of the six;
// the sixth find takes item 2 out of the bar (once: the bar no longer holds it after the first solve)
// and opens the board.
Button tile(int k) {
    Button b{.child = kBoard + ".l" + std::to_string(k), .key = "correctfun1", .gate = when("moih")};
    if (std::ranges::find(kCorrectTiles, k) == std::end(kCorrectTiles)) return b;
    Condition all;
    for (int t : kCorrectTiles) all.all.push_back(foundFlag(t));
    b.then = {onlyIf(unless(foundFlag(k)), {set(foundFlag(k)), propTo(b.child, 2),
                                            onlyIf(all, {removeItem(2), propTo(kBoard, 2)})})};
    return b;
}

View tileBoard() {
    View v{.label = "s4", .kind = ViewKind::Zoom, .parent = "s1"};
    for (int k = 1; k <= kTiles; ++k) v.buttons.push_back(tile(k));
    std::vector<Action> forget;
    for (int t : kCorrectTiles) forget.push_back(clear(foundFlag(t)));
    v.restore = {{{}, forget}, {when("mirror"), {propTo(kBoard, 3)}}};
    return v;
}

}  // namespace

std::vector<View> views() {
    return {
        theRoom(),
        {.label = "s2", .parent = "s1", .things = {"sobj1_mc"}},
        {.label = "s3", .parent = "s1"},
        tileBoard(),
        // The props a press sends to their frame 2, where they set their flag (and most offer an item).
        {.label = "s5",
         .parent = "s1",
         .buttons = {{.child = "pillow_mc", .key = "pillowfun", .then = {propTo("pillow_mc", 2)}}},
         .restore = {{when("rh"), {propTo("pillow_mc", 2)}}}},
        {.label = "s6",
         .parent = "s1",
         .buttons = {{.child = "light_mc", .key = "lightfun", .then = {propTo("light_mc", 2)}}},
         .restore = {{when("lh"), {propTo("light_mc", 2)}}}},
        // The cat's 300 ms after the fish: a return before it ended plays it again from the use.
        {.label = "s7",
         .parent = "s1",
         .targets = {"hitobj2"},
         .restore = {{when({"h6"}, {"cat"}), {hide("hitobj2"), propTo("cat_mc", 3)}},
                     {when("cat"), {hide("hitobj2"), propTo("cat_mc", 4)}}}},
        // Each layer of the dress lives on its own frame, so a frame further on has no press of the
        // layers before it.
        {.label = "s8",
         .parent = "s1",
         .buttons = {{.child = "dress_mc.dr1_mc", .key = "dressfun", .then = {propTo("dress_mc", 2)}}},
         .restore = {{when("dress1"), {propTo("dress_mc", 2)}},
                     {when("dress2"), {propTo("dress_mc", 3)}},
                     {when("dress3"), {propTo("dress_mc", 4)}},
                     {when("dress4"), {propTo("dress_mc", 5)}},
                     {when("t8"), {propTo("dress_mc", 5)}}}},
        {.label = "s9",
         .parent = "s1",
         .buttons = {{.child = "dro_mc.dro1_mc.dro2_mc",
                      .key = "drafun",
                      .then = {propTo("dro_mc.dro1_mc.dro2_mc", 2)}}},
         .restore = {{when("sh"), {propTo("dro_mc.dro1_mc.dro2_mc", 2)}}}},
        {.label = "s10", .parent = "s1", .restore = {{when("loli"), {propTo("bag_mc", 3)}}}},
        {.label = "s11", .parent = "s1", .things = {"sobj10_mc"}},
        {.label = "s12",
         .parent = "s1",
         .buttons = {{.child = "dust_mc", .key = "dustfun", .then = {propTo("dust_mc", 2)}}},
         .restore = {{when("bo"), {propTo("dust_mc", 2)}}}},
        {.label = "s13",
         .parent = "s1",
         .buttons = {{.child = "rock_mc", .key = "rockfun", .then = {propTo("rock_mc", 2)}}},
         .restore = {{when("phone"), {propTo("rock_mc", 2)}}}},
        {.label = "s14",
         .parent = "s1",
         .buttons = {{.child = "shoe_mc", .key = "shoefun", .then = {propTo("shoe_mc", 2)}}},
         .restore = {{when("nu"), {propTo("shoe_mc", 2)}}}},
        {.label = "s15", .parent = "s1"},
        // The box's 600 ms after the crowbar, played again on a return before it ended.
        {.label = "s16",
         .parent = "s1",
         .targets = {"hitobj4"},
         .restore = {{when({"h16"}, {"pom"}), {hide("hitobj4"), propTo("box_mc", 2)}},
                     {when("pom"), {hide("hitobj4"), propTo("box_mc", 4)}}}},
        // The mat's lock: its 600 ms after the key are played again on a return before they ended. Once
        // open, the mat takes no more presses.
        {.label = "s17",
         .parent = "s1",
         .buttons =
             {{.child = "mat_mc", .key = "matfun", .gate = unless("pomx1"), .then = {propTo("mat_mc", 5)}}},
         .restore = {{when("mat"), {propTo("mat_mc", 5)}},
                     {when({"h15"}, {"pomx1"}), {propTo("mat_mc.lock_mc", 3)}},
                     {when("pomx1"), {propTo("mat_mc", 6)}}}},
        {.label = "s18",
         .parent = "s1",
         .targets = {"hitobj6", "hitobj7", "hitobj8"},
         .restore = {{when("h8"), {hide("hitobj6"), propTo("poms_mc.poms1_mc.pom1_mc", 2)}},
                     {when("h18"), {hide("hitobj7"), propTo("poms_mc.poms1_mc.pom2_mc", 2)}},
                     {when("h17"), {hide("hitobj8"), propTo("poms_mc.poms1_mc.pom3_mc", 2)}},
                     {when({"h8", "h17", "h18"}, {"fin"}), {propTo("poms_mc", 2)}},
                     {when("fin"), {propTo("poms_mc", 4)}}}},
        {.label = "s19", .parent = "s1", .restore = {{{}, {set("color")}}}},
        {.label = "s20",
         .parent = "s1",
         .targets = {"hitobj8"},
         .buttons = {{.child = "playag_btn", .key = "playagfun", .then = {stopSounds()}}}},
    };
}

}  // namespace levels::level09
