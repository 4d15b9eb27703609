// The robot is built in its panel: ten parts on hitstobj13 (each gated by its partner), then on frame 6
// the six buttons and the ball, which complete it (frame 2); two batteries power it (frame 3), its
// controls open (frame 5), and the right four switches with a press on the ball open the key lock. The
// panel lives as long as the room, so its timers are the room's and act on the panel as it is when they
// fire.
#include "levels/level04/robot.h"

#include <array>
#include <string>

#include "room/room.h"

namespace levels::level04 {

using namespace room;

namespace {

constexpr const char* kPanel = "panelMc13";

struct Part {
    int item;
    const char* gate;  // the partner that must be fixed first; empty: none
    const char* sets;
    const char* child;
};
constexpr std::array<Part, 10> kParts{{
    {32, "", "use13", "oj32"},
    {4, "use13", "use14", "oj4"},
    {3, "", "use15", "oj5"},
    {24, "use15", "use17", "oj24"},
    {5, "", "use18", "oj3"},
    {25, "use18", "use19", "oj25"},
    {16, "", "use20", "oj16"},
    {17, "", "use21", "oj17"},
    {12, "use20", "use22", "oj12"},
    {18, "use21", "use23", "oj18"},
}};

// The switch positions of the control frame that the press areas h1 to h10 turn on.
constexpr std::array<const char*, 10> kAreas{"f1", "f2", "r6", "tr", "r1", "r2", "r3", "r4", "r5", "kl"};
// The order in which a reset puts them back.
constexpr std::array<const char*, 10> kResetOrder{"f1", "r1", "r2", "f2", "r3", "r4", "r5", "tr", "kl", "r6"};
constexpr std::array<const char*, 4> kSwitchFlags{"use31", "use32", "use33", "use34"};

// On the assembly and button frames oj31 is the robot with its sockets, and on the button frame gball3 is
// the three-frame ball; on the control frame oj31 holds the switches and rlock, and gball3 is the ball that
// opens rlock.
constexpr int kAssemblyFrame = 1;
constexpr int kControlFrame = 5;
constexpr int kButtonFrame = 6;

std::vector<std::string> partFlags() {
    std::vector<std::string> flags;
    for (const Part& p : kParts) flags.emplace_back(p.sets);
    return flags;
}

Condition allParts() { return {.all = partFlags()}; }

std::string panelPath(std::string_view child) { return std::string(kPanel) + "." + std::string(child); }

// The robot completes once the ten parts, the six buttons (gcout back at 0) and the ball are in.
Action completionCheck() {
    Condition done = allParts();
    done.all.push_back("use26");
    done.none.push_back("gcout");
    return onlyIf(done, {propTo(kPanel, 2), interAd()});
}

Action countDown(std::string counter) { return addTo(std::move(counter), -1); }

// The switches went with the control frame.
Action resetSwitches() {
    std::vector<Action> reset;
    for (const char* position : kResetOrder)
        reset.push_back(propTo(panelPath(std::string("oj31.") + position), 1));
    return onlyAtFrame(kPanel, kControlFrame, std::move(reset));
}

// Frame 5 wires its press areas only once the switch plan has been read.
Action wireControlAreas() {
    std::vector<Action> wires;
    for (std::size_t k = 0; k < kAreas.size(); ++k)
        wires.push_back(wireButton(panelPath("h" + std::to_string(k + 1)), "hitfunh",
                                   {propTo(panelPath(std::string("oj31.") + kAreas[k]), 2)}));
    return onlyIf(when("pan13"), std::move(wires));
}

// The sockets r1 to r6 of the robot's body, as its buttons are in, on the panel or on the icon.
std::vector<Action> socketsIn(const std::function<Action(std::string)>& fitted) {
    std::vector<Action> steps;
    for (int socket = 1; socket <= 6; ++socket)
        steps.push_back(
            onlyIf(when("use" + std::to_string(socket + 6)), {fitted("r" + std::to_string(socket))}));
    return steps;
}

PropSpec panelSpec() {
    std::vector<Action> frame1;
    for (const Part& p : kParts) frame1.push_back(hide(p.child));
    frame1.push_back(show("oj31"));
    frame1.push_back(hide("rhj1"));
    frame1.push_back(afterOnRoom(
        400, {clear("a3"), onlyIf(when("use37"),
                                  {onlyAtFrame(kPanel, kAssemblyFrame, {showInRoom(panelPath("rhj1"))})})}));
    return {{
        OnFrame{1, frame1},
        ClueToggle{.frame = 1, .button = "rhj1", .gate = when("use37"), .then = {toFrame(6)}},
        OnFrame{2, {set("a3")}},
        OnFrame{3, {set("a3")}},
        ClueToggle{.frame = 3, .button = "rhj", .sets = "use38", .then = {toFrame(5)}},
        OnFrame{4, {set("a3"), onlyIf(when("use38"), {toFrame(5)}), onlyIf(unless("use38"), {toFrame(3)})}},
        OnFrame{5, {set("a3"), wireControlAreas()}},
        OnFrame{6, {set("a3")}},
        UseTarget{
            6,
            {"hitstobj15", "hitstobj7", "hitstobj8", "hitstobj9", "hitstobj10", "hitstobj11", "hitstobj12"}},
        OnFrame{7, {set("use37"), toFrame(1), set("a3")}},
    }};
}

Action resetLater() { return afterOnRoom(100, {resetSwitches()}); }

std::vector<NamedProp> switchClips() {
    std::vector<NamedProp> clips;
    const std::array<std::pair<const char*, const char*>, 4> flagSwitches{
        {{"sedh_417", "use31"}, {"srfdg_422", "use32"}, {"zdsfgh_427", "use33"}, {"hfserj_426", "use34"}}};
    for (const auto& [symbol, flag] : flagSwitches)
        clips.push_back({symbol, {{OnFrame{1, {clear(flag)}}, OnFrame{2, {set(flag), hook("butfun")}}}}});
    for (const char* symbol : {"esdaf_419", "zsrf_421", "zfd_423", "zfdxh_424"})
        clips.push_back({symbol, {{OnFrame{2, {resetLater()}}}}});
    return clips;
}

}  // namespace

std::vector<UseRule> robotRules() {
    std::vector<UseRule> rules;
    for (const Part& p : kParts) {
        Condition gate;
        if (*p.gate) gate.all.push_back(p.gate);
        rules.push_back({.item = p.item,
                         .target = "hitstobj13",
                         .needs = gate,
                         .sets = p.sets,
                         .effects = {showInRoom(panelPath(p.child)),
                                     onlyIf(allParts(), {propTo(kPanel, 7), completionCheck()})},
                         .hideTarget = false});
    }
    for (int socket = 1; socket <= 6; ++socket)
        rules.push_back(
            {.item = 10,
             .target = "hitstobj" + std::to_string(socket + 6),
             .needs = when("gcoutvar"),
             .sets = "use" + std::to_string(socket + 6),
             .effects = {countDown("gcout"), propTo(panelPath("oj31.r" + std::to_string(socket)), 2),
                         onlyIf(unless("gcout"), {removeItem(10), completionCheck()})},
             .keepsItem = true});
    rules.push_back({.item = 6,
                     .target = "hitstobj15",
                     .sets = "use26",
                     .effects = {propTo(panelPath("gball3"), 2), completionCheck()}});
    rules.push_back({.item = 14,
                     .target = "hitstobj14",
                     .needs = when({"bcoutvar"}, {"use24"}),
                     .sets = "use24",
                     .effects = {countDown("bcout"), propTo(panelPath("batteryopener"), 2)},
                     .hideTarget = false,
                     .keepsItem = true});
    rules.push_back({.item = 14,
                     .target = "hitstobj16",
                     .needs = when({"bcoutvar", "use24"}),
                     .sets = "use25",
                     .effects = {countDown("bcout"), propTo(panelPath("batteryopener"), 3),
                                 onlyIf(unless("bcout"), {removeItem(14)})},
                     .hideTarget = false,
                     .keepsItem = true});
    return rules;
}

// On the robot with its sockets only: on the control frame the same names r1 to r6 are switches, and
// gball3 there is the ball that opens the key lock, which a restore must not set off.
Action restoreRobotPanel() {
    std::vector<Action> assembly;
    for (const Part& p : kParts) assembly.push_back(onlyIf(when(p.sets), {showInRoom(panelPath(p.child))}));
    const auto socketOnPanel = [](std::string socket) { return propTo(panelPath("oj31." + socket), 2); };
    for (Action& a : socketsIn(socketOnPanel)) assembly.push_back(std::move(a));
    assembly.push_back(onlyIf(unless("a3"), {wireUseTarget(panelPath("hitstobj13"))}));
    std::vector<Action> buttons = socketsIn(socketOnPanel);
    buttons.push_back(onlyIf(when("use26"), {propTo(panelPath("gball3"), 3)}));
    return onlyAtFrame(kPanel, kAssemblyFrame, std::move(assembly),
                       {onlyAtFrame(kPanel, kButtonFrame, std::move(buttons))});
}

// The icon shows the robot as built so far, then complete (with a battery holder once one is in),
// powered, and last with the key lock open.
std::vector<Action> restoreRobotIcon() {
    constexpr int kIcon = 31;
    Condition complete = allParts();
    complete.all.push_back("use26");
    for (int k = 7; k <= 12; ++k) complete.all.push_back("use" + std::to_string(k));
    std::vector<Action> building;
    for (const Part& p : kParts)
        building.push_back(onlyIf(when(p.sets), {showInItem(kIcon, std::string("robot1.") + p.child)}));
    for (Action& a :
         socketsIn([](std::string socket) { return itemChildTo(kIcon, "robot1.oj31." + socket, 2); }))
        building.push_back(std::move(a));
    building.push_back(onlyIf(when("use26"), {itemChildTo(kIcon, "robot1.gball3", 3)}));
    return {
        onlyIf(unless("use25"),
               {onlyIf(complete,
                       {itemTo(kIcon, 2), onlyIf(when("use24"), {itemChildTo(kIcon, "batteryopener", 2)})},
                       std::move(building))},
               {onlyIf(unless("use36"), {itemTo(kIcon, 3)})}),
        onlyIf(when("use36"), {itemTo(kIcon, 4)})};
}

Action armSwitchCheck() {
    const std::string ball = panelPath("gball3");
    return wireButton(ball, "butfun",
                      {onlyIf(when({"use31", "use32", "use33", "use34"}),
                              {onlyIf(unless("use36"), {set("use36"), removeItem(11)}), propTo(ball, 2)},
                              {propTo(ball, 1)})});
}

std::vector<NamedProp> robotClips() {
    std::vector<NamedProp> clips{
        {"zsfxsdgh_370", panelSpec()},
        {"dyjyyyumutmeuutcopy4_405",
         {{UseTarget{1, {"hitstobj14"}}, UseTarget{2, {"hitstobj16"}},
           OnFrame{3, {afterOnRoom(400, {propTo(kPanel, 3)})}}}}},
        {"xsfdh_429",
         {{OnFrame{2,
                   {afterOnRoom(
                       300, {onlyAtFrame(kPanel, kControlFrame, {propTo(panelPath("oj31.rlock"), 2)})})}}}}},
        {"dg_428", {{PickupClip{2, {"thing33"}}}}},
        {"stered_590", {{TimedSequence{2, 300, {toFrame(3)}}}}},
    };
    std::vector<Action> iconFrame1;
    for (const Part& p : kParts) iconFrame1.push_back(hide(std::string("robot1.") + p.child));
    iconFrame1.push_back(show("robot1.oj31"));
    clips.push_back({"vjgnbhk__584", {{OnFrame{1, iconFrame1}}}});
    for (NamedProp& s : switchClips()) clips.push_back(std::move(s));
    return clips;
}

}  // namespace levels::level04
