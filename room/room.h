// The room framework: the base of every level's room class (escLevel1 .. escLevel13). It shows one view
// at a time and re-wires and restores each view at its entry, runs the back navigation, the inventory bar
// with selection, pick-up, item use, inspection panels and release hooks, and the level's start and
// finish, all as the room's declaration (RoomSetup) and its generation's profile say.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clip.h"
#include "room/actions.h"
#include "room/generation.h"
#include "room/inventory.h"
#include "room/level_flags.h"
#include "room/setup.h"

namespace shell {
class RoomHost;
}

namespace room {

class Room : public engine::Clip {
  public:
    Room(const engine::ClipInit& init, const Generation& gen, RoomSetup setup);

    const Generation& generation() const { return gen_; }
    // How the room's inspection panels come in and go out: its own, else its generation's.
    const PanelMotion& panelMotion() const { return setup_.panelMotion ? *setup_.panelMotion : gen_.panel; }
    const RoomSetup& setup() const { return setup_; }
    int level() const { return setup_.level; }

    // --- what puzzle widgets and scene clips use -----------------------------------------------
    int flag(std::string_view name) const { return flags_.value(name); }
    bool isSet(std::string_view name) const { return flags_.isSet(name); }
    // Clearing a flag also lets go of it for the open panels whose opening set it.
    void setFlag(std::string_view name, int value = 1);
    // Calls a release hook (freefun1 ...) or another member the room offers by name.
    void callHook(std::string_view name);
    // Calls a member the room's own class offers by name (setup().ownHooks) with the numbers its step gives.
    void callMember(std::string_view name, std::span<const int> args);
    // Moves the room to a view label; the view's entry wires and restores it.
    void gotoView(const std::string& label);
    // Puts a child of the room (a dotted path) on a frame.
    void childToFrame(std::string_view path, int frame);
    const std::string& currentView() const { return currentView_; }
    // Shows or hides the InputBlocker (nothing in rooms that have none).
    void showBlocker(bool shown);
    // Silences every sound of the game, the tune included (a room's own sound button).
    void stopAllSounds();
    // A declared flag or a framework field by its game name (gameStart, panelvar1, scount1, inVar2,
    // pos3.objId, obj4.refid ...); nothing, and no report, for any other name.
    std::optional<int> lookup(std::string_view name) const;
    // The root as rooms see it (the first ancestor that hosts rooms), or null with a report.
    shell::RoomHost* root() const;

    // --- the framework's roles ------------------------------------------------------------------
    // Gives a thing the hand cursor and the pick-up, and hides it once taken (hideTaken); gives a use
    // target the hand cursor and the use handler. For views, scene clips and widgets alike.
    // `pickup` names a stackable item's own pick-up (empty: the room's); both on the generation's event
    // unless `press` names another.
    void wireThing(engine::Clip& thing, bool hideTaken = true, std::optional<engine::Event> press = {},
                   std::string_view pickup = {});
    void wireTarget(engine::Clip& target, std::optional<engine::Event> press = {});
    // A press on a thing: when the bar has room for its item, hides the thing and takes the item.
    // With a full bar nothing happens, and the thing stays on offer.
    void pickUpItem(engine::Clip& thing);
    // Takes an item without a thing to press (a widget or clip that hands it over): sets its taken flag,
    // runs onPickup, stores it and closes the gaps (unless the room stores it without).
    void takeItem(int item);
    // Whether storeItem would find a place for the item: a free slot, or the slot it already holds.
    bool canStore(int item) const;
    // Into the first free slot; an item that already holds a slot (a second copy, a stackable) keeps it.
    // A thing of a stackable item with a pick-up of its own.
    void pickUpStacked(const Stackable& stack, engine::Clip& thing);
    void storeItem(int item);
    std::optional<int> findFreeSlot() { return inventory_.findFreeSlot(); }
    void compactInventory() { inventory_.compact(); }
    void pageNext() { inventory_.pageNext(); }
    void pagePrev() { inventory_.pagePrev(); }
    virtual void selectItem(int item);
    virtual void useHeldItem(engine::Clip& target);
    // Hides the item, frees its slot and closes the gap.
    void consumeItem(int item);
    // Hides the item and frees its slot, leaving the gap; nothing for an item that holds no slot (it
    // left the bar before, or never came). A held item is held no more, and its slot glows no more.
    void emptySlot(int item);
    void clearHighlights();
    // The held flags of the items without a panel; a panel item's records for good that its panel was seen.
    void clearHeldFlags();
    // The item's panel slides out as at its close and no longer counts as open (PanelOut).
    void sendPanelOut(int item);
    void dropSelection();
    // Ends the hold and leaves every glow as it is (rooms whose rules let go of an item they keep).
    void letGo() { held_ = 0; }
    void goBack();
    // `blockerInUse`: a step raised the InputBlocker after the entry that led to this start, for a
    // sequence under way that lowers it at its own end, so the start leaves it up.
    void startLevel(bool blockerInUse = false);
    // The end frame of the level's exit clip: lock the room, save progress, score, then finishLevel.
    // Runs once per room.
    void endLevel();
    void finishLevel();

    // --- state ------------------------------------------------------------------------------------
    LevelFlags& flags() { return flags_; }
    const LevelFlags& flags() const { return flags_; }
    Inventory& inventory() { return inventory_; }
    const Inventory& inventory() const { return inventory_; }
    int heldItem() const { return held_; }
    // Whether any inspection panel is open, and whether this one is.
    bool panelOpen() const { return !openPanels_.empty(); }
    bool panelOpen(const Panel& panel) const;
    bool started() const { return started_; }
    const std::vector<std::string>& backStack() const { return backArray_; }

  protected:
    // A level's own work at the end of a view's entry, after the declared wiring and restore.
    virtual void viewEntered(const View&) {}
    // A member of the room's own class called by name (one of setup().ownHooks), with the numbers its
    // step gives (none for a hook); false: no such member.
    virtual bool callOwn(std::string_view, std::span<const int>) { return false; }

  private:
    // The profile's choice unless the room's declaration departs from it.
    bool departs(const std::optional<bool>& own, bool generations) const { return own.value_or(generations); }
    void enterView(const View& view);
    bool isStartView(const std::string& label) const;
    void setUpBar();
    void wireArrows();
    void wireBack();
    void applyViewButtons(const std::string& label);
    void wireHotspots(const HotspotTable& table);
    void wireView(const View& view);
    // The declared prop states that apply in the current view; only those whose rules read `flag`, and
    // not those of props `effects` move themselves, where given.
    void applyPropStates(const View& view, const std::string* flag = nullptr,
                         const std::vector<Action>* effects = nullptr);
    void hideUsedTargets(const View& view);
    void openHotspot(const Route& route);
    void hideChild(std::string_view name);

    const UseRule* matchRule(int item, const std::string& target) const;
    bool panelShown() const;
    void applyRule(const UseRule& rule, engine::Clip& target);
    void runHook(const Hook& hook);
    void makeCarrier(int item, int slot);
    const Panel* panelFor(int item) const;
    const Stackable* stackableFor(int item) const;
    const Stackable* stackPickup(std::string_view key) const;
    bool mayOpen(const Panel& panel) const;
    void openPanel(const Panel& panel);
    void closePanel(const Panel& panel);
    void slideOut(const Panel& panel);
    void closeContainer(const Panel& panel);
    // Clears the flag unless an open panel still holds it.
    void releasePanelFlag(const std::string& flag);
    engine::Clip* closeButton(const Panel& panel);
    void setHeldFlags(int item, const Panel* panel);

    const Generation& gen_;
    const RoomSetup setup_;
    LevelFlags flags_;
    Inventory inventory_;
    std::map<std::string, std::size_t, std::less<>> viewIndex_;
    std::vector<std::set<std::string>> restoredProps_;  // per view: the props its own lines address
    std::vector<std::string> startViews_;
    std::string currentView_;
    std::vector<std::string> backArray_;
    int held_ = 0;
    // An open panel with the flags its opening set that nothing has cleared since: its close clears those
    // that no other open panel still holds.
    struct OpenPanel {
        const Panel* panel;
        std::vector<std::string> holds;
    };
    std::vector<OpenPanel> openPanels_;  // in the order they opened
    bool barReady_ = false;
    bool started_ = false;
    bool ending_ = false;
    // How often a step has shown the InputBlocker, and how often by the end of the start view's last
    // entry: a delayed start tells by them whether a sequence has raised it since.
    int blockerRaises_ = 0;
    int blockerRaisesAtEntry_ = 0;
};

// The room a clip reports to: its nearest room ancestor, else the root's running room; null if none.
Room* roomOf(engine::Clip& clip);

}  // namespace room
