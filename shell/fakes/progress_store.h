// An in-memory progress store that keeps what the last flush would have written to the device.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "shell/services.h"

namespace shell::fakes {

class MemoryStore final : public ProgressStore {
  public:
    using Values = std::map<std::string, int, std::less<>>;

    MemoryStore() = default;
    // A store as an earlier run left it.
    explicit MemoryStore(Values stored) : values_(stored), flushed_(std::move(stored)) {}

    std::optional<int> get(std::string_view key) const override {
        auto it = values_.find(key);
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }
    void set(std::string_view key, int value) override { values_.insert_or_assign(std::string(key), value); }
    bool flush() override {
        ++flushes_;
        if (failFlush_) return false;
        flushed_ = values_;
        return true;
    }

    std::string takeNotice() override { return std::exchange(notice_, {}); }

    // A failing flush leaves flushed() as it was.
    void failFlushes(bool fail) { failFlush_ = fail; }
    // What the store has to tell the player, as a damaged or unwritable file would make it.
    void setNotice(std::string notice) { notice_ = std::move(notice); }
    const Values& values() const { return values_; }
    const Values& flushed() const { return flushed_; }
    int flushes() const { return flushes_; }

  private:
    Values values_;
    Values flushed_;
    int flushes_ = 0;
    bool failFlush_ = false;
    std::string notice_;
};

}  // namespace shell::fakes
