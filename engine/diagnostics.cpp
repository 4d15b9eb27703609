/*
 * Sends each message to the sink when one is set, otherwise to stderr; errors are also kept,
 * without the prefix, until the caller clears them.
 */
#include "engine/diagnostics.h"

#include <iostream>

namespace engine {

void Diagnostics::error(std::string message) {
    if (sink_)
        sink_("error: " + message);
    else
        std::cerr << "error: " << message << '\n';
    // Moved last, since both branches above still read message.
    errors_.push_back(std::move(message));
}

void Diagnostics::trace(const std::string& message) const {
    if (!traceEnabled_) return;
    if (sink_)
        sink_("trace: " + message);
    else
        std::cerr << "trace: " << message << '\n';
}

void Diagnostics::notice(const std::string& message) const {
    if (sink_)
        sink_(message);
    else
        std::cerr << message << '\n';
}

}  // namespace engine
