/*
 * Checks, on a loop advanced by hand, that the sensor keeps one timer for its listeners and none
 * without them, and that a listener may leave even during a reading.
 */
#include "platform/accelerometer.h"

#include <gtest/gtest.h>

#include "shell/fakes/event_loop.h"

namespace platform {
namespace {

TEST(RestingAccelerometer, ReportsEveryHundredMillisecondsWhileListenedTo) {
    shell::fakes::ManualEventLoop loop;
    RestingAccelerometer sensor(loop);
    EXPECT_EQ(loop.pendingTimers(), 0u) << "no readings while nobody listens";

    int first = 0;
    int second = 0;
    const auto a = sensor.listen([&](const shell::AccelerometerReading&) { ++first; });
    // Covers the readings at 100, 200 and 300; the 50 ms left over count towards the next.
    loop.advance(350);
    EXPECT_EQ(first, 3);

    const auto b = sensor.listen([&](const shell::AccelerometerReading& r) {
        ++second;
        EXPECT_EQ(r.z, 1.0);
    });
    loop.advance(100);  // one timer for both listeners: the next reading comes at 400
    EXPECT_EQ(first, 4);
    EXPECT_EQ(second, 1);

    sensor.unlisten(a);
    loop.advance(100);
    EXPECT_EQ(first, 4);
    EXPECT_EQ(second, 2);
    sensor.unlisten(b);
    EXPECT_EQ(loop.pendingTimers(), 0u);
}

TEST(RestingAccelerometer, ListenerMayStopListeningWhileItIsCalled) {
    shell::fakes::ManualEventLoop loop;
    RestingAccelerometer sensor(loop);
    int calls = 0;
    shell::Accelerometer::ListenerId self = 0;
    int other = 0;
    self = sensor.listen([&](const shell::AccelerometerReading&) {
        ++calls;
        // The id is captured by reference because listen returns it after the lambda is made, yet
        // before the first reading. Removing a listener in the middle of a delivery must not cost
        // the other one a reading, hence its 3 calls in 300 ms.
        sensor.unlisten(self);
    });
    const auto otherId = sensor.listen([&](const shell::AccelerometerReading&) { ++other; });
    loop.advance(300);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(other, 3);
    sensor.unlisten(otherId);
    EXPECT_EQ(loop.pendingTimers(), 0u);
}

}  // namespace
}  // namespace platform
