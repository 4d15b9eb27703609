// Level 4's scene clips as declarations: the lockers and the pick-ups, the panel contents, the boxes,
// the book twins with the book-key lock, the ball board and its copy, and the exit door.
#include "levels/level04/robot.h"
#include "levels/level04/setup.h"

namespace levels::level04 {

using namespace room;

namespace {

// A locker (frames 1 locked, 2 open, 3 shut), the rocket or the boat: frame 2 offers its item.
NamedProp offersOnFrame2(std::string symbol, std::string thing) {
    return {std::move(symbol), {{PickupClip{2, {std::move(thing)}}}}};
}

// A box of robot buttons; some also hold an item of their own.
PickupClip buttons(std::vector<std::string> things) {
    return {.frame = 1, .things = std::move(things), .pickup = "addfun1"};
}

}  // namespace

std::vector<NamedProp> allClips() {
    std::vector<NamedProp> clips{
        offersOnFrame2("fuodf8y6_183", "thing3"),
        offersOnFrame2("_8hikoftgu9__p_148", "thing4"),
        offersOnFrame2("JYJYYcopy2_651", "thing5"),
        offersOnFrame2("dymyyjdyhr_133", "thing12"),
        offersOnFrame2("nfnfnhf_119", "thing16"),
        offersOnFrame2("uufyyuyduycopy_667", "thing17"),
        offersOnFrame2("dtgftj_879", "thing18"),
        offersOnFrame2("fsdvj_837", "thing19"),
        offersOnFrame2("asdasgf_836", "thing24"),
        offersOnFrame2("dykuksrj_104", "thing25"),
        // The rocket's parts turn through three colours; parts 2, 1, 3 open it once "zoom30" has been
        // seen. The opening waits 300 ms on the room, so leaving "zoom8" meanwhile still opens the rocket
        // and calls the advert; its view restores its frame from open15.
        {"sghjyrcopy_682",
         {{PickupClip{2, {"thing23"}}, ClipPuzzle{.frame = 1,
                                                  .controls = {"r1", "r2", "r3"},
                                                  .solution = {2, 1, 3},
                                                  .gate = when("pan9"),
                                                  .delay = 300,
                                                  .delayOnRoom = true,
                                                  .sets = "open15",
                                                  .then = {toFrame(2), interAd()}}}}},
        offersOnFrame2("dcxb_842", "thing27"),

        {"RTGRYcopy3_802", {{PickupClip{1, {"thing1"}}}}},
        {"jyjy_697", {{PickupClip{1, {"thing8"}}, buttons({"thing10"})}}},
        {"fhyodfyicopy4_914", {{PickupClip{1, {"thing9"}}}}},
        {"Symbol1copy_699", {{PickupClip{1, {"thing20"}}, buttons({"thing14"})}}},
        {"nf_678", {{PickupClip{1, {"thing21"}}}}},
        {"jfgj_692", {{PickupClip{1, {"thing30"}}}}},
        {"FCUIDCY8I_745", {{PickupClip{1, {"thing31", "thing32"}}}}},
        {"jdtjydhjucopy3_820", {{buttons({"thing11"})}}},
        {"RTGRYcopy24_893", {{buttons({"thing12"})}}},
        {"hgjqcopy_725", {{buttons({"thing13"})}}},
        {"efwcopy_911", {{buttons({"thing15"})}}},
        // The toy takes presses and does nothing with them.
        {"ASawrf_831", {{ClueToggle{.frame = 1, .button = "toy"}}}},

        // Inside the panels, which last as long as the room.
        {"cyt9ifv8y0ph080_icopy_264", {{FrameFlag{2, "a1"}, PickupClip{2, {"thing22", "thing29"}}}}},
        {"viphcopy_271",
         {{TimedSequence{2, 300, {toFrame(3)}}, FrameFlag{3, "a2"}, PickupClip{3, {"thing11"}}}}},
        {"dfdsfgdsfsdfcopy4_335", {{FrameFlag{2, "pan2"}}}},
        {"dfdsfgdsfsdfcopy5_341", {{FrameFlag{2, "pan10"}}}},
        {"yjujcopy5_354",
         {{ClueToggle{.frame = 1, .button = "thit", .sets = "open18", .then = {toFrame(2)}}}}},
        {"vuogu__356",
         {{UseTarget{1, {"hitstobj6"}}, TimedSequence{2, 200, {toFrame(3)}},
           TimedSequence{3, 200, {toFrame(4)}}, TimedSequence{4, 200, {toFrame(5)}},
           TimedSequence{5, 200, {toFrame(6)}}, TimedSequence{6, 200, {toFrame(7)}},
           PickupClip{.frame = 7, .things = {"bcover.thing14", "bcover.thing15"}, .pickup = "addfun2"}}}},

        {"qsccopy_226",
         {{ClueToggle{.frame = 1, .button = "boxhiter", .sets = "open6", .then = {toFrame(2)}},
           PickupClip{2, {"thing13"}}}}},
        {"vhiopgihp_756",
         {{ClueToggle{.frame = 1, .button = "doll", .sets = "open19", .then = {toFrame(2)}},
           PickupClip{2, {"thing7"}}}}},
        {"qsccopy2_828", {{UseTarget{1, {"hitstobj1"}}, PickupClip{2, {"thing15"}}}}},
        {"fdgfgfgf_64", {{PickupClip{2, {"thing15"}}}}},

        // The book twins: the lock's own stands in "zoom38", where its advert at every opened arrival is
        // seen least; the other only shows the book in "zoom6".
        {"czsfczfv_918",
         {{ClipPuzzle{.frame = 1,
                      .controls = {"kp1", "kp2", "kp3", "kp4", "kp5"},
                      .solution = {4, 3, 2, 1, 5},
                      .gate = when("pan3"),
                      .sets = "open3",
                      .then = {hook("freefun3"), toFrame(2)}},
           OnFrame{2, {onlyIf(when("open6"), {childTo("bookkeybox", 2), interAd()})}}}}},
        {"hytt_224", {{OnFrame{2, {onlyIf(when("open6"), {childTo("bookkeybox", 2)})}}}}},

        // A fresh deal at every build; two tiles clicked one after the other swap their balls.
        {"fvog_777",
         {{ShuffleDisplay{1, 9, "ballpuz.pp"},
           ClipPuzzle{.frame = 1,
                      .kind = ClipPuzzle::Kind::Tiles,
                      .controls = {"ballpuz.pp1", "ballpuz.pp2", "ballpuz.pp3", "ballpuz.pp4", "ballpuz.pp5",
                                   "ballpuz.pp6", "ballpuz.pp7", "ballpuz.pp8", "ballpuz.pp9"},
                      .solution = {1, 2, 3, 4, 5, 6, 7, 8, 9},
                      .sets = "open14",
                      .then = {toFrame(2), interAd()},
                      .press = engine::Event::Click},
           PickupClip{2, {"thing6"}}}}},
        {"vhou_778",
         {{RestoreClip{.frame = 1,
                       .rules = {{{}, {childTo("pp3", 3), childTo("pp6", 6), childTo("pp9", 9)}}}}}}},

        {"cgofvi__619", {{LevelEndClip{.frame = 3, .leadInFrame = 2, .leadInMs = 300}}}},
    };
    for (NamedProp& p : robotClips()) clips.push_back(std::move(p));
    return clips;
}

}  // namespace levels::level04
