/* A level package built for a later version of the package interface. */
#include "plumbrook/level_package.h"

static void* start(const PlumbrookHost* host) {
    (void)host;
    return 0;
}

static void stop(void* level) { (void)level; }

static const PlumbrookLevelPackage package = {PLUMBROOK_LEVEL_PACKAGE_ABI + 1u, start, stop, 0, 0};

const PlumbrookLevelPackage* plumbrook_level_package_v1(void) { return &package; }
