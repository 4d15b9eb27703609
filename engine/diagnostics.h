// Where the runtime reports faults in the game or its data: a trace the player never sees, and a count
// that tests and the headless player fail on.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Diagnostics {
  public:
    using Sink = std::function<void(const std::string&)>;

    void error(std::string message);
    void trace(const std::string& message) const;
    // A line for whoever runs the game (stderr by default): something went wrong outside the game's
    // own code, such as a failed download. Not a fault of the game, so not counted.
    void notice(const std::string& message) const;

    const std::vector<std::string>& errors() const { return errors_; }
    void clear() { errors_.clear(); }
    // By default errors and traces go to stderr; tests and the player may redirect them.
    void setSink(Sink sink) { sink_ = std::move(sink); }
    void setTraceEnabled(bool on) { traceEnabled_ = on; }

  private:
    std::vector<std::string> errors_;
    Sink sink_;
    bool traceEnabled_ = false;
};

}  // namespace engine
