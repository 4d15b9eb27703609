#include "app/headless_game.h"

#include "app/game.h"
#include "room/room.h"
#include "shell/shell.h"

namespace app {

HeadlessGame::HeadlessGame(const engine::SceneLibrary& library, std::uint64_t seed, shell::Settings settings)
    : runtime_(library), loop_(runtime_), fakes_(loop_, seed), services_(fakes_.services()),
      settings_(std::move(settings)) {
    registerGame(runtime_.symbols(), services_, settings_);
}

// The clips use the fake services, which go before the runtime: take the clips down first.
HeadlessGame::~HeadlessGame() { runtime_.clearStage(); }

void HeadlessGame::start() { shell::startGame(runtime_); }

shell::Mainclass* HeadlessGame::root() const { return shell::rootOf(const_cast<engine::Runtime&>(runtime_)); }

std::string HeadlessGame::screen() const {
    shell::Mainclass* r = root();
    return r ? r->currentLabel() : std::string();
}

engine::Clip* HeadlessGame::room() const {
    shell::Mainclass* r = root();
    if (!r || !r->bgClip || !r->bgClip->onStage()) return nullptr;
    return r->bgClip.get();
}

std::optional<long> HeadlessGame::flag(const std::string& name, std::string& why) const {
    auto* r = dynamic_cast<room::Room*>(room());
    if (!r) {
        why = "no room is running";
        return std::nullopt;
    }
    std::optional<int> v = r->lookup(name);
    if (!v) why = "the room has no flag or field of that name";
    return v;
}

void HeadlessGame::sensor() { fakes_.accelerometer.fire(); }

}  // namespace app
