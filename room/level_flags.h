// The progress record of one room: named Booleans and counters, each declared with its initial value.
// Reading or writing a name the room never declared is a fault in the room's tables and is reported.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/diagnostics.h"

namespace room {

struct FlagDecl {
    std::string name{};
    int initial = 0;
};

// Declarations of a numbered family: prefix + first .. prefix + last, all starting at `initial`.
std::vector<FlagDecl> flagRange(std::string_view prefix, int first, int last, int initial = 0);

class LevelFlags {
  public:
    // `owner` names the room in messages.
    LevelFlags(engine::Diagnostics& diagnostics, std::string owner);

    void declare(const FlagDecl& decl);
    void declare(const std::vector<FlagDecl>& decls);
    bool declared(std::string_view name) const { return values_.find(name) != values_.end(); }

    int value(std::string_view name) const;
    bool isSet(std::string_view name) const { return value(name) != 0; }
    void set(std::string_view name, int value = 1);
    void clear(std::string_view name) { set(name, 0); }
    // No report for an unknown name: for probes that ask whether a name is a flag at all.
    const int* find(std::string_view name) const;

  private:
    void undeclared(std::string_view name, const char* op) const;

    engine::Diagnostics& diagnostics_;
    std::string owner_{};
    std::map<std::string, int, std::less<>> values_{};
};

}  // namespace room
