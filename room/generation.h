// What the thirteen rooms do differently: one plain profile per generation (G1, G2, G3, G4, G5, G9, G10)
// with the member names, press events, glows, paging and compaction, panel motion, selection rules, back
// navigation and start/finish steps of its rooms. The framework in room/ reads nothing else to tell them
// apart.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/clip.h"
#include "engine/events.h"
#include "room/level_set.h"
#include "room/name_pattern.h"
#include "room/paging.h"

namespace room {

// Where the back button leads: the close-up's own fixed parent, or the top of the back stack that every
// close-up pushes its parent on.
enum class BackKind { FixedParent, Stack };

// What a pick-up hands to placeItem: the item itself, a new carrier that is never shown, or a new carrier
// added to the root at the slot (or at the pointer) and left at x -300.
enum class Carrier { ItemItself, Hidden, OnRootAtSlot, OnRootAtPointer };

// A second pick-up of a stackable item: reuse the slot it already holds, or store nothing.
enum class Stacking { ReuseSlot, Skip };

// After a press on a use target: drop the selection; keep it but clear the glows when a rule fired; keep
// it and its glows (only a rule that says so clears them).
enum class AfterTarget { Drop, KeepUnlessFired, Keep };

// The event each kind of control reacts to. The finer choices among the buttons fall back on `buttons`
// where a generation does not give them; a table row may still name its own (its `press`).
struct PressEvents {
    engine::Event buttons{};  // hotspots, back and wall-switch buttons, fixed jumps, clip buttons
    engine::Event select{};   // items in the bar
    engine::Event pickup{};   // things
    engine::Event target{};   // use targets
    engine::Event close{};    // panel close buttons
    engine::Event paging{};   // page arrows
    std::optional<engine::Event> hotspots{};     // the hotspot tables of the views
    std::optional<engine::Event> back{};         // the back button
    std::optional<engine::Event> jumps{};        // fixed jumps
    std::optional<engine::Event> viewButtons{};  // the other buttons of the views (Button rows)
    std::optional<engine::Event> clipButtons{};  // buttons of scene clips (clues, view jumps, shell links)
    std::optional<engine::Event> puzzles{};      // the controls of clip puzzles (dials, keys, tiles)

    engine::Event forHotspots() const { return hotspots.value_or(buttons); }
    engine::Event forBack() const { return back.value_or(buttons); }
    engine::Event forJumps() const { return jumps.value_or(buttons); }
    engine::Event forViewButtons() const { return viewButtons.value_or(buttons); }
    engine::Event forClipButtons() const { return clipButtons.value_or(buttons); }
    engine::Event forPuzzles() const { return puzzles.value_or(buttons); }
};

// How an inspection panel comes in and goes out. Zero seconds: at once.
struct PanelMotion {
    std::optional<engine::Point> from{};  // where the panel is put before it moves in
    engine::Point in{};
    double inSeconds = 0;
    engine::Point out{};
    double outSeconds = 0;
    bool hideOnClose = false;  // closing hides the panel instead of moving it
};

struct LevelPanelMotion {
    int level = 0;  // 0: unused entry
    PanelMotion motion{};
};

// Which view shows a room-wide button: it shows exactly where the current view is (or is not) one of
// `labels`.
struct ViewButtonRule {
    std::string_view button{};
    std::array<std::string_view, 2> labels{};
    bool shownThere = true;
};

struct Generation {
    std::string_view name{};

    // --- views and navigation -------------------------------------------------------------------
    BackKind back{};
    std::string_view backButton{};
    std::string_view backKey{};
    bool backPressSetsAlpha = false;
    std::array<ViewButtonRule, 3> viewButtons{};  // updateViewButtons
    LevelSet viewButtonLevels{};
    PressEvents press{};

    // --- inventory bar --------------------------------------------------------------------------
    std::string_view bar{};
    NamePattern slot{};
    NamePattern item{};
    std::string_view slotItemField{};  // the slot's objId
    std::string_view itemSlotField{};  // the item's refid
    Member pickupKey{};
    NamePattern thing{};
    std::string_view takenPrefix{};
    Carrier carrier{};
    std::string_view carrierPrefix{};
    int freeSlotScan = 30;
    Compaction compaction{};
    std::string_view compactName{};  // the room member widgets call to close the gaps
    const Paging* paging{};
    int pagingOddLevel = 0;  // one room of the generation pages by `pagingOdd`
    const Paging* pagingOdd = nullptr;
    std::string_view pageNextKey{};
    std::string_view pagePrevKey{};
    engine::Point park{};
    std::string_view nextArrow = "next_inv";
    std::string_view prevArrow = "prev_inv";
    std::string_view nextCover{};
    std::string_view prevCover{};
    std::optional<double>
        arrowsOffAtStart{};  // alpha of both arrows at the first start; none: as the art has them
    Stacking stacking = Stacking::ReuseSlot;

    // --- selection, use and panels --------------------------------------------------------------
    Member selectKey{};
    engine::Glow itemGlow{};
    engine::Glow slotGlow{};
    int clearSlots = 30;  // clearHighlights covers slots and items 1 to these (0: the room's item count)
    int clearItems = 0;
    std::string_view heldFlagPrefix{};  // a held flag per item, set by its selection
    std::string_view useKey{};
    AfterTarget afterTarget{};
    bool missResetsScale = false;   // a target press that fires no rule first puts the held item's scale to 1
    bool rulesReadBlocker = false;  // a rule's panel condition is whether the PanelBlocker is shown
    PanelMotion panel{};
    std::array<LevelPanelMotion, 4> panelByLevel{};
    bool openDropsSelection = false;
    bool closeDropsSelection = false;
    bool closeShowsItem = true;  // the close step shows an ordinary panel item in the bar again
    std::string_view panelOpenFlag{};
    std::string_view panelBlocker{};  // empty: the room has none
    std::string_view closeKey{};

    // --- start and finish -----------------------------------------------------------------------
    std::optional<engine::Millis> startDelay{};  // none: the start view's entry runs it directly
    std::string_view firstRunFlag{};
    std::array<std::string_view, 3> hideAtFirstStart{};
    std::array<std::string_view, 3> hideEveryStart{};
    bool incFuncAtFirstStart = false;
    LevelSet ophideAtFirstStart{};
    LevelSet ophideEveryStart{};
    LevelSet clearHighlightsEveryStart{};
    std::string_view blocker{};  // the InputBlocker; empty: the room has none
    bool endHidesBar = false;    // the end frame also hides the bar and the arrows
    LevelSet endShowsBlocker{};
    engine::Millis finishDelay = 0;  // from the end frame to finishLevel
    bool finishStopsClock = false;

    const Paging& pagingFor(int level) const {
        return level == pagingOddLevel && pagingOdd ? *pagingOdd : *paging;
    }
    const PanelMotion& panelFor(int level) const {
        for (const auto& p : panelByLevel)
            if (p.level == level) return p.motion;
        return panel;
    }
};

extern const Generation G1;
extern const Generation G2;
extern const Generation G3;
extern const Generation G4;
extern const Generation G5;
extern const Generation G9;
extern const Generation G10;

}  // namespace room
