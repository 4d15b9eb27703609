// A look at a level package's bytes before the dynamic linker maps them: a file cut short or not
// meant for this machine would otherwise crash the game inside dlopen instead of failing cleanly.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace platform {

// Empty when `bytes` are a whole shared object for this machine, else what is wrong with them.
// This checks structure, not intent: only bytes whose digest matched may be loaded at all.
std::string checkSharedObject(std::span<const std::uint8_t> bytes);

}  // namespace platform
