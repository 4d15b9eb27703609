// A locker is locked (frame 1) until its widget sets its unlock flag; then it stands open (frame 2) and
// offers its item, and once the item is taken it shows frame 3 and opens and shuts at each press. Its
// hotspot into the widget's close-up goes once it is open; its copies on other views follow frames 2
// and 3 without hotspot or toggle.
#include "levels/level04/lockers.h"

#include <array>

#include "room/room.h"

namespace levels::level04 {

using namespace room;

namespace {

struct Place {
    const char* view;
    const char* path;
};

struct Locker {
    Place at;
    const char* hotspot;
    const char* unlock;
    const char* taken;
    const char* toggle;
    std::vector<Place> copies;
};

const std::array<Locker, 10>& lockers() {
    static const std::array<Locker, 10> table{{
        {{"zoom2", "tble1.tablezoom.tablezoom1"},
         "boathit1",
         "open1",
         "th12",
         "keyfun1",
         {{"bg1", "birrow.draws.draw1"}}},
        {{"zoom5", "al.antenalocker"},
         "hitp1",
         "open13",
         "th4",
         "keyfunas110",
         {{"bg1", "birrow.vv"}, {"zoom6", "bg1zoom.inlocker"}}},
        {{"zoom6", "bg1zoom.birrow"}, "hitr2", "open8", "th3", "keyfunas1101", {{"bg1", "birrow.bb"}}},
        {{"zoom7", "locker2"}, "hitrr2", "open2", "th24", "keyfunas1", {{"bg1", "birrow.bb2"}}},
        {{"zoom7", "keybox"}, "hitrr1", "open9", "th19", "keyfunas111", {{"bg1", "birrow.bb1"}}},
        {{"zoom15", "plocker.pianolocker2.pp"},
         "ht1",
         "open11",
         "th16",
         "keyfun2",
         {{"bg1", "birrow.draws.pp"}}},
        {{"zoom16", "pianolocker1.pianolocker.pianolocker2.pianolocker3"},
         "ht2",
         "open10",
         "th25",
         "keyfun21",
         {{"bg1", "birrow.draws.pianolocker3"}}},
        {{"zoom17", "gg.pianolocker2.ggg"},
         "ht3",
         "open12",
         "th18",
         "keyfun22",
         {{"bg1", "birrow.draws.ggg"}}},
        {{"zoom26", "ttable.tablelocker"},
         "htt3",
         "open7",
         "th17",
         "keyfunas1112",
         {{"bg2", "ttable.tablelocker"}}},
        {{"zoom32", "handlocker1.handlocker2"},
         "htt1",
         "open16",
         "th5",
         "keyfu0",
         {{"bg2", "bblue.handlocker2"}, {"zoom42", "bblue1.handlocker2"}}},
    }};
    return table;
}

// Shut when open, open otherwise.
Action toggle(const std::string& path) { return onlyAtFrame(path, 2, {propTo(path, 3)}, {propTo(path, 2)}); }

}  // namespace

void addLockers(View& view) {
    for (const Locker& l : lockers()) {
        if (view.label == l.at.view) {
            view.restore.push_back({when({l.unlock}, {l.taken}), {hide(l.hotspot), propTo(l.at.path, 2)}});
            view.restore.push_back({when(l.taken), {hide(l.hotspot), propTo(l.at.path, 3)}});
            view.buttons.push_back(
                {.child = l.at.path, .key = l.toggle, .then = {toggle(l.at.path)}, .when = when(l.taken)});
        }
        for (const Place& copy : l.copies)
            if (view.label == copy.view) {
                view.restore.push_back({when({l.unlock}, {l.taken}), {propTo(copy.path, 2)}});
                view.restore.push_back({when(l.taken), {propTo(copy.path, 3)}});
            }
    }
}

}  // namespace levels::level04
