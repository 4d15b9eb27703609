/*
 * Subscribes the room to the accelerometer once, and at a reading in "zoom22" puts "home" back on
 * frame 9 if it has gone that far and "gap25" is set. The start hook arrives by name in callOwn,
 * which leads to listenToMotion. The listener captures this room, so it is dropped both on leaving
 * the stage and in the destructor.
 */
#include "levels/level05/esc_level5.h"

#include "levels/level05/setup.h"
#include "room/generation.h"
#include "shell/room_host.h"

namespace levels::level05 {

escLevel5::escLevel5(const engine::ClipInit& init) : Room(init, room::G5, roomSetup()) {}

escLevel5::~escLevel5() { stopListening(); }

void escLevel5::listenToMotion() {
    // The latch is set only once a root is found, so an earlier call can be repeated;
    // stopListening leaves it set.
    if (listened_) return;
    shell::RoomHost* r = root();
    if (!r) return;
    listened_ = true;
    accelerometer_ = &r->accelerometer();
    listener_ = accelerometer_->listen([this](const shell::AccelerometerReading&) { updateHandler(); });
}

void escLevel5::updateHandler() {
    if (currentView() != "zoom22") return;
    engine::Clip* home = find("home");
    if (!home) return;
    // The shaken house stays open; a reading never starts the shake itself.
    const int frame = home->currentFrame();
    if (frame >= 2 && frame >= 9 && isSet("gap25")) home->gotoAndStop(9);
}

void escLevel5::removedFromStage() {
    stopListening();
    Room::removedFromStage();
}

void escLevel5::stopListening() {
    if (listener_ && accelerometer_) accelerometer_->unlisten(*listener_);
    listener_.reset();
}

bool escLevel5::callOwn(std::string_view name, std::span<const int>) {
    if (name != "listenToMotion") return false;
    listenToMotion();
    return true;
}

}  // namespace levels::level05
