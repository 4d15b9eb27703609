/* A level package that loads: start() hands back the marker it was built with, so a test can tell
 * two packages apart. */
#include <stdint.h>

#include "plumbrook/level_package.h"

static void* start(const PlumbrookHost* host) {
    (void)host;
    return (void*)(intptr_t)PACKAGE_MARKER;
}

static void stop(void* level) { (void)level; }

static const PlumbrookLevelPackage package = {PLUMBROOK_LEVEL_PACKAGE_ABI, start, stop, 0, 0};

const PlumbrookLevelPackage* plumbrook_level_package_v1(void) { return &package; }
