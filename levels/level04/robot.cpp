// The robot is built in its panel: ten parts on hitstobj13 (each gated by its partner), then on frame 6
// the six buttons and the ball, which complete it (frame 2); two batteries power it (frame 3), its
// controls open (frame 5), and the right four switches with a press on the ball open the key lock. The
// panel lives as long as the room, so its timers are the room's and act on the panel as it is when they
// fire.
#include "levels/level04/robot.h"

#include <array>
#include <string>

#include "room/room.h"
#include "shell/shell.h"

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

engine::Clip* panelChild(Room& r, std::string_view child) { return r.find(panelPath(child)); }

int panelFrame(Room& r) {
    engine::Clip* p = r.find(kPanel);
    return p ? p->currentFrame() : 0;
}

// The robot completes once the ten parts, the six buttons (gcout back at 0) and the ball are in.
Action completionCheck() {
    Condition done = allParts();
    done.all.push_back("use26");
    done.none.push_back("gcout");
    return onlyIf(done, {propTo(kPanel, 2), interAd()});
}

Action countDown(std::string counter) {
    return custom([counter](ActionContext& c) { c.room.setFlag(counter, c.room.flag(counter) - 1); },
                  {.flags = {counter}});
}

// A delay of the robot's, on the room.
Action later(engine::Millis ms, std::function<void(Room&)> step) {
    return custom([ms, step](ActionContext& c) {
        Room* r = &c.room;
        r->after(ms, [r, step] { step(*r); });
    });
}

void resetSwitches(Room& r) {
    if (panelFrame(r) != kControlFrame) return;  // the switches went with the control frame
    for (const char* position : kResetOrder)
        if (engine::Clip* s = panelChild(r, std::string("oj31.") + position)) s->gotoAndStop(1);
}

void switchCheck(Room& r) {
    engine::Clip* ball = panelChild(r, "gball3");
    bool allOn = true;
    for (const char* f : kSwitchFlags) allOn = allOn && r.isSet(f);
    if (allOn && !r.isSet("use36")) {
        r.setFlag("use36");
        r.consumeItem(11);
    }
    if (ball) ball->gotoAndStop(allOn ? 2 : 1);
}

// Frame 5 wires its press areas only once the switch plan has been read.
Action wireControlAreas() {
    return custom(
        [](ActionContext& c) {
            if (!c.room.isSet("pan13")) return;
            for (std::size_t k = 0; k < kAreas.size(); ++k) {
                engine::Clip* area = c.self.require("h" + std::to_string(k + 1));
                if (!area) continue;
                area->handCursor = true;
                engine::Clip* panel = &c.self;
                area->on(c.room.generation().press.buttons, "hitfunh", [panel, position = kAreas[k]] {
                    if (engine::Clip* s = panel->find(std::string("oj31.") + position)) s->gotoAndStop(2);
                });
            }
        },
        {.flags = {"pan13"}});
}

PropSpec panelSpec() {
    std::vector<Action> frame1;
    for (const Part& p : kParts) frame1.push_back(hide(p.child));
    frame1.push_back(show("oj31"));
    frame1.push_back(hide("rhj1"));
    frame1.push_back(later(400, [](Room& r) {
        r.setFlag("a3", 0);
        if (r.isSet("use37"))
            if (engine::Clip* button = panelChild(r, "rhj1")) button->visible = true;
    }));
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

Action resetLater() { return later(100, resetSwitches); }

std::vector<NamedProp> switchClips() {
    std::vector<NamedProp> clips;
    const std::array<std::pair<const char*, const char*>, 4> flagSwitches{
        {{"sedh_417", "use31"}, {"srfdg_422", "use32"}, {"zdsfgh_427", "use33"}, {"hfserj_426", "use34"}}};
    for (const auto& [symbol, flag] : flagSwitches)
        clips.push_back({symbol, {{OnFrame{1, {clear(flag)}}, OnFrame{2, {set(flag), hook("butfun")}}}}});
    clips.push_back({"xzcvd_425", {{OnFrame{2, {set("use34"), resetLater()}}}}});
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
    NameUse uses;
    for (const Part& p : kParts) uses.flags.insert(p.sets);
    for (const char* f : {"use7", "use8", "use9", "use10", "use11", "use12", "use26", "a3"})
        uses.flags.insert(f);
    return custom(
        [](ActionContext& c) {
            Room& r = c.room;
            const int frame = panelFrame(r);
            for (const Part& p : kParts)
                if (r.isSet(p.sets))
                    if (engine::Clip* child = panelChild(r, p.child)) child->visible = true;
            if (frame == kAssemblyFrame || frame == kButtonFrame)
                for (int socket = 1; socket <= 6; ++socket)
                    if (r.isSet("use" + std::to_string(socket + 6)))
                        if (engine::Clip* s = panelChild(r, "oj31.r" + std::to_string(socket)))
                            s->gotoAndStop(2);
            if (frame == kButtonFrame && r.isSet("use26"))
                if (engine::Clip* ball = panelChild(r, "gball3")) ball->gotoAndStop(3);
            if (!r.isSet("a3"))
                if (engine::Clip* target = panelChild(r, "hitstobj13")) r.wireTarget(*target);
        },
        uses);
}

Action restoreRobotIcon() {
    NameUse uses;
    for (const Part& p : kParts) uses.flags.insert(p.sets);
    for (const char* f :
         {"use7", "use8", "use9", "use10", "use11", "use12", "use24", "use25", "use26", "use36"})
        uses.flags.insert(f);
    uses.items.insert(31);
    return custom(
        [](ActionContext& c) {
            Room& r = c.room;
            engine::Clip* icon = r.inventory().itemClip(31);
            if (!icon) return;
            bool complete = r.isSet("use26");
            for (const Part& p : kParts) complete = complete && r.isSet(p.sets);
            for (int k = 7; k <= 12; ++k) complete = complete && r.isSet("use" + std::to_string(k));
            if (!r.isSet("use25") && !complete) {
                for (const Part& p : kParts)
                    if (r.isSet(p.sets))
                        if (engine::Clip* child = icon->find(std::string("robot1.") + p.child))
                            child->visible = true;
                for (int socket = 1; socket <= 6; ++socket)
                    if (r.isSet("use" + std::to_string(socket + 6)))
                        if (engine::Clip* s = icon->find("robot1.oj31.r" + std::to_string(socket)))
                            s->gotoAndStop(2);
                if (r.isSet("use26"))
                    if (engine::Clip* ball = icon->find("robot1.gball3")) ball->gotoAndStop(3);
            } else if (!r.isSet("use25")) {
                icon->gotoAndStop(2);
                if (r.isSet("use24"))
                    if (engine::Clip* holder = icon->find("batteryopener")) holder->gotoAndStop(2);
            } else if (!r.isSet("use36")) {
                icon->gotoAndStop(3);
            }
            if (r.isSet("use36")) icon->gotoAndStop(4);
        },
        uses);
}

Action armSwitchCheck() {
    return custom(
        [](ActionContext& c) {
            Room* r = &c.room;
            engine::Clip* ball = panelChild(*r, "gball3");
            if (!ball) return;
            ball->handCursor = true;
            ball->on(r->generation().press.buttons, "butfun", [r] { switchCheck(*r); });
        },
        {.flags = {"use31", "use32", "use33", "use34", "use36"}, .items = {11}});
}

std::vector<NamedProp> robotClips() {
    std::vector<NamedProp> clips{
        {"zsfxsdgh_370", panelSpec()},
        {"dyjyyyumutmeuutcopy4_405",
         {{UseTarget{1, {"hitstobj14"}}, UseTarget{2, {"hitstobj16"}},
           OnFrame{3,
                   {later(400,
                          [](Room& r) {
                              if (engine::Clip* p = r.find(kPanel)) p->gotoAndStop(3);
                          })}}}}},
        {"xsfdh_429",
         {{OnFrame{2,
                   {later(300,
                          [](Room& r) {
                              if (panelFrame(r) != kControlFrame) return;
                              if (engine::Clip* lock = panelChild(r, "oj31.rlock")) lock->gotoAndStop(2);
                          })}}}}},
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
