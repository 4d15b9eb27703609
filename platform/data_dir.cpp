#include "platform/data_dir.h"

namespace platform {

namespace {

std::string lookup(const EnvLookup& env, const char* name) {
    const char* value = env(name);
    return value ? std::string(value) : std::string();
}

}  // namespace

std::string progressDirectory(const EnvLookup& env, std::string& error) {
    if (std::string dir = lookup(env, "PLUMBROOK_DATA_DIR"); !dir.empty()) return dir;
    // A relative XDG_DATA_HOME is to be ignored, and a relative HOME would put the store wherever the
    // game happens to be started from.
    if (std::string xdg = lookup(env, "XDG_DATA_HOME"); xdg.starts_with('/')) return xdg + "/plumbrook";
    if (std::string home = lookup(env, "HOME"); home.starts_with('/'))
        return home + "/.local/share/plumbrook";
    error = "neither XDG_DATA_HOME nor HOME names an absolute directory";
    return {};
}

}  // namespace platform
