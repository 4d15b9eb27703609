#include "app/soak/invariants.h"

#include "shell/shell.h"

namespace app::soak {

void Invariants::afterTurn() {
    Faults faults;
    checkOwners(runtime_, faults);
    if (shell::Mainclass* root = shell::rootOf(runtime_)) {
        checkClocks(*root, runtime_, faults);
        checkScreens(*root, runtime_, faults);
        if (auto* room = dynamic_cast<const room::Room*>(root->bgClip.get()); room && room->onStage())
            checkInventory(*room, faults);
    }
    report(faults);
}

void Invariants::afterSave(const shell::ProgressStore& written, const shell::ProgressStore& readBack) {
    Faults faults;
    if (shell::Mainclass* root = shell::rootOf(runtime_))
        checkSavedProgress(*root, written, readBack, faults);
    report(faults);
}

// Once each: a broken rule stays broken for many turns, and the first report is the one that matters.
void Invariants::report(const Faults& faults) {
    for (const std::string& f : faults)
        if (reported_.insert(f).second) runtime_.diagnostics().error("invariant: " + f);
}

}  // namespace app::soak
