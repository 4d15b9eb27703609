#include "levels/level03/clips.h"

#include "levels/level03/rods.h"
#include "levels/level03/steps.h"

namespace levels::level03 {

using namespace room;

namespace {

constexpr engine::Millis kPropStep = 100;

// A bead or lace a frame offers, gone again once its taken flag is set.
std::vector<Behaviour> offersBead(int frame, const std::string& bead, const std::string& taken) {
    return {ClueToggle{.frame = frame, .button = bead, .then = {pickBead(bead)}},
            RestoreClip{.frame = frame, .rules = {{when(taken), {hide(bead)}}}}};
}

NamedProp prop(std::string symbol, std::vector<std::vector<Behaviour>> parts) {
    NamedProp p{.symbol = std::move(symbol)};
    for (auto& part : parts) p.spec.behaviours.insert(p.spec.behaviours.end(), part.begin(), part.end());
    return p;
}

// Rod r of "zpg2" (from its first frame) or its copy on the walls (from its second): each frame offers
// the frame's spot to the rod's handler of that frame.
NamedProp rod(std::string symbol, std::size_t r, int firstFrame) {
    NamedProp p{.symbol = std::move(symbol)};
    const auto& spots = rods()[r].spots;
    for (int frame = firstFrame; frame <= static_cast<int>(spots.size()); ++frame)
        p.spec.behaviours.push_back(
            ClueToggle{.frame = frame,
                       .button = std::string(spots[static_cast<std::size_t>(frame - 1)].spot),
                       .then = {rodSpot(r, frame)}});
    return p;
}

}  // namespace

std::vector<NamedProp> allClips() {
    return {
        rod("YTMIUOP_1349", 0, 1),
        rod("B4RYTU_1348", 1, 1),
        rod("DFDFDF_1347", 2, 1),
        rod("DFDFD_1346", 3, 1),
        rod("_7O_1127", 0, 2),
        rod("YUJ_1118", 1, 2),
        rod("TH_1113", 2, 2),
        rod("BT_1107", 3, 2),

        // The lace frame and its copy on the first wall.
        prop("vhovui_1350", {{UseTarget{1, {"frames"}}, UseTarget{2, {"frames2"}}}}),
        prop("FYUIU_1091", {{UseTarget{2, {"frames2"}}}}),

        // The board: complete, it offers paper piece 19 and an I'ball.
        prop("Symbol57_1341", {{PickupClip{2, {"thinks19"}}}, offersBead(2, "orangebal3", "od48")}),
        // The drawer of the symbol set: open, it offers paper piece 14 and a K'ball.
        prop("fviodf8vi_ujpo_1158", {{PickupClip{2, {"thinks14"}}}, offersBead(2, "redball5", "dd57")}),
        prop("Symbol13_1298", {{TimedSequence{2, kPropStep, {toFrame(3)}}, PickupClip{3, {"thinks17"}}},
                               offersBead(3, "blueball3", "d50")}),
        prop("Symbol6_1026", {{TimedSequence{2, kPropStep, {toFrame(3)}}, PickupClip{3, {"thinks21"}},
                               RestoreClip{.frame = 3, .rules = {{when("temp11"), {hide("object12")}}}}}}),
        prop("fvuoifuiphp_1062", {{TimedSequence{2, kPropStep, {toFrame(3)}}, PickupClip{3, {"thinks20"}}}}),
        // Dost in "zpg31" and its copy mir on the second wall; frame 3 shows the code of numbers.
        prop("fcyusdytidfuyho_1307",
             {{TimedSequence{2, kPropStep, {toFrame(3)}}, RestoreClip{.frame = 3, .things = {"thinks5"}}}}),
        prop("fcyusdytidfuyhocopy_1389",
             {{TimedSequence{2, kPropStep, {toFrame(3)}}, RestoreClip{.frame = 3, .things = {"thinks5"}}}}),
        // The crow keeps the player in "zpg11" until it has taken the room back to "zpg10".
        prop("_9GIOPH_1361",
             {{OnFrame{2, {hideInRoom("back_btn")}}, TimedSequence{2, 300, {jump("zpg10")}}}}),
        prop("gbipgb0_1066", {offersBead(3, "redball4", "dd56")}),
        prop("voig_1087", {{PickupClip{2, {"thinks13"}}}}),
        prop("fviopguo_1320", {{PickupClip{4, {"thinks16"}}}}),
        prop("viofgiuobcopy_1293", {{PickupClip{2, {"thinks15"}}}}),
        prop("viofgiuob_1292", {offersBead(2, "orangebal1", "d46")}),
        prop("Symbol36_1326", {offersBead(2, "blueball6", "d53")}),
        prop("Symbol22_1323", {offersBead(2, "redball2", "dd54")}),
        prop("chuirfyv_i_ghoi_1031", {{PickupClip{2, {"thinks18"}}}, offersBead(2, "yellowball2", "d45")}),
        // drawcol closes and opens again, in "zpg16" only: its copies on the walls never react.
        prop("chuirfyv_i_ghoicopy_1040",
             {{PickupClip{2, {"thinks28"}}},
              offersBead(2, "orangebal2", "d47"),
              {ClueToggle{
                   .frame = 2, .button = "drwclose", .then = {onlyInView("zpg16", {toFrame(3), set("z4")})}},
               ClueToggle{.frame = 3,
                          .button = "drwopen1",
                          .then = {onlyInView("zpg16", {toFrame(2), set("z5")})}}}}),
        // The bicycle of the first wall shows its taken look when built after its piece was taken.
        prop("fcuyftuygcopy_1374",
             {{PickupClip{1, {"thinks10"}}, OnFrame{1, {onlyIf(when("temp10"), {toFrame(2)})}}}}),
        // The shoes inside the boot panels: clicked, each shows its lace.
        prop("ioguip____1101", {offersBead(2, "boot1", "d31")}),
        prop("ioguip___copy3_1189", {offersBead(2, "boot2", "d32")}),
        prop("jiofu_1133", {{RestoreClip{.frame = 2, .things = {"thinks27"}}}}),
        // The key in the door: the back button goes at once, the door wall follows 400 ms later.
        prop("cyuif8i_copy_1394",
             {{OnFrame{2, {hideInRoom("back_btn")}}, TimedSequence{2, 400, {jump("zpg33")}}}}),
        // The exit door: 300 ms on frame 2, timed on the room, then the end on frame 3.
        prop("cyuif8i__1004", {{OnFrame{2, {hideInRoom("gnd2_mc"), hideInRoom("back_btn")}},
                                OnFrame{3, {hideInRoom("gnd2_mc")}},
                                LevelEndClip{.frame = 3, .leadInFrame = 2, .leadInMs = 300}}}),
        prop("Symbol32copy_1363", {}),
    };
}

}  // namespace levels::level03
