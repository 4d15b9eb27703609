#include "levels/level02/clips.h"

#include <array>
#include <string>
#include <vector>

#include "levels/level02/toy_shelf.h"
#include "room/lists.h"
#include "room/prop_clip.h"

namespace levels::level02 {

using namespace room;

namespace {

std::string ph(int n) { return "ph" + std::to_string(n); }
std::string num(const char* prefix, int n) { return prefix + std::to_string(n); }

// A target that takes the item whose held flag is set: it acts once, and a press without the item does
// nothing and leaves the selection.
ClueToggle heldUse(int frame, std::string target, Condition held, std::vector<Action> then) {
    return {.frame = frame,
            .button = std::move(target),
            .gate = std::move(held),
            .then = std::move(then),
            .once = true};
}

// A consume request, carried out by the room at once.
std::vector<Action> consume(std::string request) { return {set(std::move(request)), hook("moveinventory")}; }

// On arriving at `frame`: star K is offered to the room's star pick-up, and hidden once taken.
std::vector<Behaviour> starOffer(int frame, int k) {
    const std::string star = num("star", k);
    const std::string found = num("sr", k);
    return {ClueToggle{
                .frame = frame,
                .button = star,
                .then = {hide(star), set(found), addTo("starcount", 1), addTo("strcnt", 1), hook("starfun")}},
            RestoreClip{frame, {}, {{when(found), {hide(star)}}}}};
}

// A car, board, ship or clock hides a star. The working clip reacts to the object; its twin in another
// view only offers the star once the object has been pressed.
void starFind(std::vector<NamedProp>& out, const char* working, const char* twin, const char* object,
              int clue, int star) {
    out.push_back({working,
                   {join<Behaviour>({{ClueToggle{1, object, {}, ph(clue), {toFrame(2)}},
                                      RestoreClip{1, {}, {Rule{when(ph(clue)), {toFrame(2)}}}}},
                                     starOffer(2, star)})}});
    out.push_back({twin,
                   {join<Behaviour>(
                       {{RestoreClip{1, {}, {Rule{when(ph(clue)), {toFrame(2)}}}}}, starOffer(2, star)})}});
}

// The radio takes item 3 at once, plays two 500 ms steps with the back button hidden and then shows star 4.
PropSpec radio() {
    return {
        join<Behaviour>({{heldUse(1, "radio", when("h3"),
                                  join<Action>({{hideInRoom("back_btn")}, consume("mi1"), {toFrame(2)}})),
                          TimedSequence{2, 500, {toFrame(3)}},
                          TimedSequence{3, 500, {showInRoom("back_btn"), set("ph8"), interAd(), toFrame(4)}},
                          LeaveOutcome{2, 3, "ph8"}},
                         starOffer(4, 4)})};
}

// Item 5 opens the drum; its knife's 300 ms stroke, with the back button hidden, shows star 6.
PropSpec drum() {
    return {join<Behaviour>(
        {{heldUse(1, "drum", when("h5"),
                  join<Action>({{clear("h5"), set("ph17")}, consume("mi5"), {toFrame(2)}})),
          RestoreClip{1, {}, {Rule{when("ph17"), {toFrame(2)}}}},
          ClueToggle{2, "nife", {}, "", {toFrame(3), hideInRoom("back_btn")}},
          RestoreClip{2, {}, {Rule{when("ph18"), {toFrame(4)}}}},
          TimedSequence{3, 300, {set("ph18"), showInRoom("back_btn"), toFrame(4), interAd()}}},
         starOffer(4, 6)})};
}

// The cover behind the cabinet's button: item 5 unscrews it in two 300 ms steps, then item 14 lies there.
// Both clips keep the player in the view while the cover comes off; only the first calls the advert.
PropSpec cover(bool first) {
    return {join<Behaviour>({
        first ? std::vector<Behaviour>{ClueToggle{1, "db", {}, "ph2", {toFrame(2)}}}
              : std::vector<Behaviour>{},
        {RestoreClip{1, {}, {Rule{when("ph2"), {toFrame(2)}}}},
         heldUse(2, "cover", when("h5"),
                 join<Action>({{clear("h5")}, consume("mi6"), {hideInRoom("back_btn"), toFrame(3)}})),
         RestoreClip{2, {}, {Rule{when("ph36"), {toFrame(5)}}}}, TimedSequence{3, 300, {toFrame(4)}},
         TimedSequence{4, 300,
                       join<Action>({first ? std::vector<Action>{interAd()} : std::vector<Action>{},
                                     {toFrame(5), showInRoom("back_btn"), set("ph36")}})},
         LeaveOutcome{3, 4, "ph36"}, PickupClip{5, {"object14"}}},
    })};
}

PropSpec keyhole() {
    return {{heldUse(1, "keyhole", when("h12"), join<Action>({consume("mi12"), {set("ph35"), toFrame(2)}})),
             RestoreClip{1, {}, {Rule{when("ph35"), {toFrame(2)}}}}, PickupClip{2, {"object13"}}}};
}

const std::vector<std::string> kBlocks{"object8", "object9", "object10", "object11"};

// The one-wheel dial: a press that brings the wheel to 10 opens it once the note of "s3" has been read.
PropSpec wheelLock() {
    return {{ClipPuzzle{.frame = 1,
                        .controls = {"z1"},
                        .solution = {10},
                        .gate = when("ph15"),
                        .sets = "ph16",
                        .then = {toFrame(2), interAd()}},
             RestoreClip{1, {}, {Rule{when("ph16"), {toFrame(2)}}}}, PickupClip{2, kBlocks}}};
}

// A toy hole takes its item, and 300 ms later the room checks whether all six are filled.
struct Hole {
    const char* symbol;
    const char* target;
    int item;
    const char* request;
};
constexpr std::array<Hole, 6> kHoles{{{"fthghfhg_1715", "toyn1", 6, "mi13"},
                                      {"dsf_1717", "toyn2", 7, "mi7"},
                                      {"retret_1723", "blue1", 8, "mi8"},
                                      {"ygftutyu_1719", "blue2", 9, "mi9"},
                                      {"uioui_1721", "blue3", 10, "mi10"},
                                      {"trytr_1725", "blue4", 11, "mi11"}}};

PropSpec toyHole(int k) {
    const Hole& h = kHoles[static_cast<std::size_t>(k - 1)];
    const std::string flag = ph(27 + k);
    const std::vector<Action> use =
        join<Action>({consume(h.request), {set(flag), toFrame(2), afterOnRoom(300, {hook("toyfunhole")})}});
    return {{heldUse(1, h.target, when(num("h", h.item)), use),
             RestoreClip{1, {}, {Rule{when(flag), {toFrame(2)}}}}}};
}

constexpr std::array<const char*, 6> kStarSlots{"mnbnmbncopy7_1463",  "mnbnmbncopy8_1474",
                                                "mnbnmbncopy9_1466",  "mnbnmbncopy10_1468",
                                                "mnbnmbncopy11_1470", "mnbnmbncopy12_1472"};

// A star slot takes one star of item 1 once all six are found (the star counter only grows, and reaches 6
// with the sixth find) and the star map has been seen; item 1 must be selected again for the next slot.
// The slot keeps its glow; only the item itself is undimmed. 300 ms later the room checks whether all six
// are filled.
PropSpec starSlot(int k) {
    return {{heldUse(1, num("str", k), when({"h1", "h15", "sr1", "sr2", "sr3", "sr4", "sr5", "sr6"}),
                     {clear("h1"), addTo("starcount", -1), itemGlowOff(1), itemAlpha(1, 1), set(ph(18 + k)),
                      toFrame(2), afterOnRoom(300, {hook("starcolfun")})})}};
}

// The star panel as other views show it: a mark per filled slot; the cabinet's view also opens with item 16.
std::vector<Rule> starMarks() {
    std::vector<Rule> r;
    for (int k = 1; k <= 6; ++k) r.push_back(Rule{when(ph(18 + k)), {childTo(num("starbox.star", k), 2)}});
    return r;
}

// Drawer one opens only once the six holes are filled and can then be opened and closed at will; drawer
// two holds item 3. The shelf puts them on their frames at each entry; they do not restore themselves.
PropSpec drawerOne(bool opens, bool closes) {
    std::vector<Behaviour> b;
    if (opens) b.push_back(ClueToggle{1, "draw1", when("ph38"), "ph5", {clear("ph7"), toFrame(2)}});
    if (closes) b.push_back(ClueToggle{2, "dr1", {}, "", {clear("ph5"), set("ph7"), toFrame(1)}});
    b.push_back(PickupClip{2, {"object4"}});
    b.push_back(RestoreClip{2, {}, {Rule{when("ph7"), {toFrame(1)}}}});
    return {b};
}

PropSpec drawerTwo(bool opens) {
    std::vector<Behaviour> b;
    if (opens) b.push_back(ClueToggle{1, "draw2", {}, "ph6", {toFrame(2)}});
    b.push_back(PickupClip{2, {"object3"}});
    return {b};
}

PropSpec door() {
    return {
        {heldUse(1, "drnum1", when("h16"), join<Action>({consume("mi16"), {toFrame(2)}})), LevelEndClip{2}}};
}

std::vector<NamedProp> propClips() {
    std::vector<NamedProp> p;
    starFind(p, "NZXCVBNXCVXCV_1752", "NZXCVBNXCVXCVcopy4_1449", "car", 1, 1);
    starFind(p, "hcCzxcnxc_1751", "hcCzxcnxccopy3_1479", "board", 3, 2);
    starFind(p, "vvcvcxv_1763", "vvcvcxvcopy_1631", "ship", 4, 3);
    starFind(p, "xzncbnzbcxc_1692", "xzncbnzbcxccopy2_1639", "clock", 9, 5);

    p.push_back({"gjhkhk_1747", {{RestoreClip{1, {}, {Rule{when("ph8"), {childTo("radio1", 4)}}}}}}});
    p.push_back({"bnmnbmbmbnm_1634", drum()});
    p.push_back({"chdyrtyhtrhuruytcopy4_1648", keyhole()});
    p.push_back({"hxzczxccopy8_1685", wheelLock()});
    p.push_back({"hxzczxccopy2_1666",
                 {{RestoreClip{1, {}, {Rule{when("ph16"), {toFrame(2)}}}}, RestoreClip{2, kBlocks}}}});
    p.push_back({"hxzczxc_1665",
                 {{RestoreClip{1, {}, {Rule{when("ph25"), {toFrame(2)}}}}, RestoreClip{2, {"object12"}}}}});
    p.push_back(
        {"chdyrtyhtrhuruytcopy2_1645",
         {{ViewJump{1, "hits7", "s6"}, RestoreClip{1, {}, {Rule{when("ph11"), {toFrame(2), hide("hits7")}}}},
           PickupClip{2, {"object7"}}}}});
    p.push_back({"chdyrtyhtrhuruytcopy3_1695",
                 {{RestoreClip{1, {}, {Rule{when("ph10"), {toFrame(2)}}}}, PickupClip{2, {"object6"}}}}});
    p.push_back({"chdyrtyhtrhuruytcopy_1489",
                 {{RestoreClip{1, {}, {Rule{when("ph10"), {toFrame(2)}}}}, RestoreClip{2, {"object6"}}}}});
    p.push_back({"ewr_1557", {{PickupClip{2, {"object15"}}}}});

    p.push_back({"b_bn_m__1426", drawerOne(true, true)});
    p.push_back({"b_bn_m_copy23_1430", drawerOne(false, true)});
    p.push_back({"b_bn_m_copy24_1414", drawerOne(false, false)});
    p.push_back({"b_bn_m_copy7_1425", drawerTwo(true)});
    p.push_back({"b_bn_m_copy22_1411", drawerTwo(false)});

    for (int k = 1; k <= 6; ++k) p.push_back({kHoles[static_cast<std::size_t>(k - 1)].symbol, toyHole(k)});
    for (int k = 1; k <= 6; ++k) p.push_back({kStarSlots[static_cast<std::size_t>(k - 1)], starSlot(k)});

    p.push_back({"hnmbnmbmcopy2_1736", {{RestoreClip{1, {}, starMarks()}}}});
    p.push_back({"hnmbnmbmcopy_1460",
                 {{RestoreClip{1, {}, join<Rule>({starMarks(), {{when("ph37"), {toFrame(2)}}}})},
                   RestoreClip{2, {"object16"}}}}});
    p.push_back({"bmbnmbmbm_1658", {{RestoreClip{1, {"object5"}}}}});
    p.push_back({"bxzncxzxccopy13_1455", {{RestoreClip{1, {}, {Rule{when("ph27"), {toFrame(2)}}}}}}});
    p.push_back({"bzcnvcxv_1400", door()});
    p.push_back({"j_ogsgsgsg_1482", radio()});
    p.push_back({"j_nm_nm__1727", cover(true)});
    p.push_back({"j_nm_nm_copy_1621", cover(false)});
    return p;
}

}  // namespace

std::vector<NamedProp> declaredClips() { return propClips(); }

void registerClips(engine::SymbolRegistry& symbols) { registerToyShelves(symbols); }

}  // namespace levels::level02
