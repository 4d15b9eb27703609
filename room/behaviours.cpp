/*
 * Turns a clip's declaration into lists that can be checked against the declared flags and the
 * scene data, without running any of it. For each behaviour the frame that triggers it goes into
 * `frames`, and then a visitor files the flags, labels and child paths it names in the shared
 * NameUse. Nested conditions, rules and steps go to the `collect` overloads of the actions, which
 * add to the same sets. Nothing is cleared first, so results of several specs can pile up.
 */
#include "room/behaviours.h"

#include "room/overloaded.h"

namespace room {

// Compiles only while every kind in Behaviour has a member called `frame`; a new kind needs one
// too.
int frameOf(const Behaviour& b) {
    return std::visit([](const auto& kind) { return kind.frame; }, b);
}

namespace {

void selfPaths(const std::vector<std::string>& paths, NameUse& use) {
    for (const std::string& p : paths) use.paths.insert({Scope::Self, p});
}
// An empty path means the child was not given, so it is left out rather than looked up as a child
// without a name.
void selfPath(const std::string& path, NameUse& use) {
    if (!path.empty()) use.paths.insert({Scope::Self, path});
}

}  // namespace

void collect(const PropSpec& spec, NameUse& use, std::vector<int>& frames) {
    for (const Behaviour& behaviour : spec.behaviours) {
        frames.push_back(frameOf(behaviour));
        // The visitor has no catch-all, so a kind added to Behaviour does not compile until it
        // gets a branch here.
        std::visit(Overloaded{
                       [&](const PickupClip& b) { selfPaths(b.things, use); },
                       [&](const RestoreClip& b) {
                           selfPaths(b.things, use);
                           collect(b.rules, use);
                       },
                       [&](const ClueToggle& b) {
                           selfPath(b.button, use);
                           collect(b.gate, use);
                           if (!b.sets.empty()) use.flags.insert(b.sets);
                           collect(b.then, use);
                       },
                       [&](const FrameFlag& b) { use.flags.insert(b.sets); },
                       [&](const UseTarget& b) { selfPaths(b.targets, use); },
                       [&](const TimedSequence& b) { collect(b.then, use); },
                       [&](const ViewJump& b) {
                           selfPath(b.button, use);
                           use.labels.insert(b.label);
                       },
                       [&](const ClipPuzzle& b) {
                           selfPaths(b.controls, use);
                           selfPath(b.display, use);
                           selfPath(b.clearKey, use);
                           if (!b.counter.empty()) use.flags.insert(b.counter);
                           collect(b.gate, use);
                           collect(b.wiredWhen, use);
                           if (!b.sets.empty()) use.flags.insert(b.sets);
                           collect(b.then, use);
                       },
                       [&](const ShuffleDisplay& b) {
                           // Numbering starts at 1: the defaults, prefix s and count 9, give s1 to
                           // s9.
                           for (int k = 1; k <= b.count; ++k) selfPath(b.prefix + std::to_string(k), use);
                       },
                       [&](const CounterDisplay& b) {
                           selfPath(b.text, use);
                           use.flags.insert(b.counter);
                       },
                       [&](const LevelEndClip& b) {
                           // Frame 0 means there is no lead-in frame, so it must not be reported
                           // as one.
                           if (b.leadInFrame != 0) frames.push_back(b.leadInFrame);
                           for (const LevelEndClip::LeadIn& l : b.leadIns) frames.push_back(l.frame);
                       },
                       [&](const ShellLink& b) { selfPath(b.button, use); },
                       [&](const OnFrame& b) { collect(b.then, use); },
                       [&](const LeaveOutcome& b) {
                           // Only the two ends of the range are listed, `frame` having been added
                           // above; the frames between them get no entry.
                           frames.push_back(b.last);
                           use.flags.insert(b.sets);
                       },
                   },
                   behaviour);
    }
}

}  // namespace room
