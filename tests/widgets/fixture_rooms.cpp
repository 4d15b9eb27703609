/*
 * Builds the rooms the widget tests play in from a table written as code. For a level number,
 * level() picks the generation, item count, flags and hooks; setupFor() joins these with the frame
 * labels of the symbol being built; FixtureRoom passes the result to the base Room. Registration
 * stores factories only, so the table is evaluated again for each room made, and rooms share no
 * flag or hook lists. A flag a widget newly needs goes into its level's case, while a new view
 * needs only a labelled frame in the art.
 */
#include "fixture_rooms.h"

#include <string>
#include <vector>

#include "room/room.h"

namespace widgets::test {

namespace {

// Gives each declaration its name alone; the other members of FlagDecl keep their defaults.
std::vector<room::FlagDecl> named(std::initializer_list<std::string> names) {
    std::vector<room::FlagDecl> out;
    for (const std::string& n : names) out.push_back({n});
    return out;
}

// Appends in order and does not look for duplicates, so a name already in the list would be
// declared twice.
void add(std::vector<room::FlagDecl>& to, std::vector<room::FlagDecl> more) {
    to.insert(to.end(), more.begin(), more.end());
}

// A release hook as the levels have them: once `needs` holds and the latch is clear, set the latch and
// take the item out of the bar.
room::Hook release(std::string name, std::string needs, std::string latch, int item, bool interAd = false) {
    room::Hook h;
    h.name = std::move(name);
    h.needs = room::when(needs);
    h.latch = std::move(latch);
    // The latch makes the release happen once: a lock opened again leaves its flag set, but finds
    // the latch set too.
    h.item = item;
    h.interAd = interAd;
    return h;
}

// The generation is held by reference to one of the room::G constants, so a Level is cheap to pass
// around but cannot outlive what it refers to. In each level one numbered flag range runs from 1
// to `items`, and the item numbers in the hooks stay within it; change them together.
struct Level {
    const room::Generation& generation;
    int items;
    std::vector<room::FlagDecl> flags;
    std::vector<room::Hook> hooks;
};

Level level(int n) {
    switch (n) {
        case 2: {
            Level l{
                room::G2, 15, named({"h13", "h2", "ph10", "ph11", "ph25", "ph26", "ph27", "mi2", "mi3"}), {}};
            // The numbered flags come from a range, appended after the irregular names that have
            // to be spelled out.
            add(l.flags, room::flagRange("n", 1, 15));
            // The room's consume requests: each pending one takes its item out of the bar.
            room::Hook move;
            // Unlike the release hooks this one has no latch. Clearing the request flag keeps a
            // request from being served twice, and lets the same flag ask again later. The two
            // steps test separate flags, so mi3 is served whether or not mi2 is pending.
            move.name = "moveinventory";
            move.then = {room::onlyIf(room::when("mi2"), {room::removeItem(13), room::clear("mi2")}),
                         room::onlyIf(room::when("mi3"), {room::removeItem(2), room::clear("mi3")})};
            l.hooks.push_back(move);
            return l;
        }
        case 3: {
            Level l{room::G3, 27, named({"z1", "z3", "d12", "d14", "d15", "d34"}), {}};
            add(l.flags, room::flagRange("temp", 1, 27));
            return l;
        }
        case 4: {
            // The numbers in a hook's name, flag and latch need not agree: freefun7 waits for
            // open12, latches ff11 and takes item 20.
            Level l{room::G4,
                    27,
                    named({"pan1", "pan2", "pan4", "pan5", "pan6", "pan7", "pan8", "pan10", "pan11", "pan14",
                           "ff1", "ff2", "ff4", "ff5", "ff6", "ff11"}),
                    {release("freefun1", "open1", "ff1", 1), release("freefun2", "open2", "ff2", 22),
                     release("freefun4", "open7", "ff4", 27), release("freefun5", "open9", "ff5", 23),
                     release("freefun6", "open16", "ff6", 8), release("freefun7", "open12", "ff11", 20)}};
            // Listed one by one because the numbers have gaps: 3, 6, 14 and 15 are not declared. A
            // full range would let a widget use those names unnoticed.
            for (int k : {1, 2, 4, 5, 7, 8, 9, 10, 11, 12, 13, 16})
                l.flags.push_back({"open" + std::to_string(k)});
            add(l.flags, room::flagRange("th", 1, 27));
            return l;
        }
        case 5: {
            Level l{room::G5,
                    15,
                    named({"gap14", "gap15", "gap16", "gap18", "gap4", "gap17", "gap22", "open1", "open2",
                           "open3", "open4", "open5", "open6"}),
                    {}};
            add(l.flags, room::flagRange("th", 1, 15));
            return l;
        }
        case 6: {
            // Of the five open flags only open5 releases an item, number 23.
            Level l{
                room::G5,
                40,
                named({"gap", "gap1", "gap2", "gap11", "open1", "open2", "open3", "open4", "open5", "fr5"}),
                {release("freefun5", "open5", "fr5", 23)}};
            add(l.flags, room::flagRange("th", 1, 40));
            return l;
        }
        case 7: {
            Level l{room::G5,
                    20,
                    named({"gap", "gap5", "gap9", "gap30", "gap31", "open1", "open2", "open3", "open4",
                           "open5", "fr2", "fr3", "fr4", "fr5"}),
                    {release("freefun2", "open2", "fr2", 20), release("freefun3", "open3", "fr3", 7),
                     release("freefun4", "open4", "fr4", 5), release("freefun5", "open5", "fr5", 10)}};
            // The tests write the order of the clues here, one dial's target per flag: with 3, 1,
            // 4, 2 the first dial has to show 3.
            add(l.flags, room::flagRange("pusharray", 1, 4));
            add(l.flags, room::flagRange("th", 1, 20));
            return l;
        }
        case 8: {
            Level l{room::G5,
                    9,
                    named({"gap", "gap5", "gap9", "gap10", "gap12", "open1", "open2", "open3", "open5",
                           "open8", "open41", "fr2", "fr3", "fr5", "fr41"}),
                    {release("freefun2", "open2", "fr2", 3), release("freefun3", "open3", "fr3", 6),
                     release("freefun5", "open5", "fr5", 9), release("freefun41", "open41", "fr41", 7)}};
            // ll1 to ll4 hold the latches of bulbpz4, which therefore outlast a visit to its view.
            // The numbering skips ll5, hence two ranges.
            add(l.flags, room::flagRange("ll", 1, 4));
            add(l.flags, room::flagRange("ll", 6, 9));
            add(l.flags, room::flagRange("th", 1, 9));
            return l;
        }
        case 9: {
            Level l{room::G9, 15, {}, {}};
            add(l.flags, room::flagRange("t", 1, 15));
            return l;
        }
        case 10: {
            Level l{
                room::G10,
                15,
                named({"ph3", "ph4", "ph5", "ph6", "ph11", "ph12", "ph13", "use3", "use4", "use5", "use6",
                       "openhouse", "openred", "opennumber", "opendoor", "openanimals", "opencolors", "fr1"}),
                {release("freefun1", "opendoor", "fr1", 9, true)}};
            add(l.flags, room::flagRange("n", 1, 15));
            return l;
        }
        case 11: {
            Level l{
                room::G10,
                15,
                named({"ph1", "ph4", "ph9", "ph11", "ph12", "use6", "opencolor", "openfish", "openletter",
                       "openbutter", "openarrows", "fr1", "fr2"}),
                {release("freefun1", "openfish", "fr1", 7), release("freefun2", "openletter", "fr2", 12)}};
            add(l.flags, room::flagRange("n", 1, 15));
            return l;
        }
        case 12: {
            Level l{room::G10,
                    15,
                    named({"opennature", "ph4",        "ph9",        "ph13",        "ph14",
                           "ph15",       "ph16",       "ph18",       "use4",        "opennumber",
                           "openlevel",  "opencoffee", "opencolors", "openscinary", "openjadi",
                           "ph49",       "ph50",       "fr1",        "fr2",         "fr3"}),
                    {release("freefun1", "opencoffee", "fr1", 4), release("freefun2", "opencolors", "fr2", 7),
                     release("freefun3", "openjadi", "fr3", 10)}};
            add(l.flags, room::flagRange("n", 1, 15));
            return l;
        }
        // Any number without a case of its own ends up here; registration passes 2 to 13 only.
        default: {  // 13
            Level l{
                room::G10,
                13,
                named({"use2", "opennumber", "ph2", "opengear", "ph3", "openglow", "ph4", "openround", "ph6",
                       "openwheels", "fr1", "fr2", "fr3", "fr4"}),
                {release("freefun1", "opengear", "fr1", 6), release("freefun2", "openglow", "fr2", 7),
                 release("freefun3", "openround", "fr3", 8), release("freefun4", "openwheels", "fr4", 12)}};
            add(l.flags, room::flagRange("n", 1, 13));
            return l;
        }
    }
}

// Every labelled frame of the fixture's scene data is a view: "bg1" the wall, the others close-ups of it.
room::RoomSetup setupFor(int n, const Level& l, const engine::Symbol& symbol) {
    room::RoomSetup s;
    s.level = n;
    s.items = l.items;
    s.flags = l.flags;
    s.hooks = l.hooks;
    // The main view is declared first and under a fixed name, whatever order the labels come in.
    // The loop then skips that label so it is not declared twice.
    s.views.push_back({.label = "bg1", .kind = room::ViewKind::Main});
    for (const auto& [label, frame] : symbol.labels)
        if (label != "bg1")
            s.views.push_back({.label = label, .kind = room::ViewKind::Zoom, .parent = "bg1"});
    return s;
}

// The Level is needed only during construction, since setupFor() copies its lists into the setup.
class FixtureRoom final : public room::Room {
  public:
    FixtureRoom(const engine::ClipInit& init, int n, const Level& l)
        : Room(init, l.generation, setupFor(n, l, init.symbol)) {}
};

}  // namespace

void registerFixtureRooms(engine::SymbolRegistry& symbols) {
    // The factory runs after the loop has ended, so it captures n by value. The temporary Level
    // lives until make_shared returns, which covers the whole constructor.
    for (int n = 2; n <= 13; ++n)
        symbols.add("escLevel" + std::to_string(n), [n](const engine::ClipInit& init) {
            return std::make_shared<FixtureRoom>(init, n, level(n));
        });
}

}  // namespace widgets::test
