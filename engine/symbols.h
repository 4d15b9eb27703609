// Maps symbol names of the scene data to the C++ classes that give them behaviour.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/clip.h"

namespace engine {

class SymbolRegistry {
  public:
    using Factory = std::function<std::shared_ptr<Clip>(const ClipInit&)>;

    template <class T>
    void add(const std::string& symbol) {
        factories_[symbol] = [](const ClipInit& init) { return std::make_shared<T>(init); };
    }
    void add(const std::string& symbol, Factory factory) { factories_[symbol] = std::move(factory); }
    const Factory* find(const std::string& symbol) const;
    bool contains(const std::string& symbol) const { return factories_.count(symbol) != 0; }
    const std::map<std::string, Factory>& all() const { return factories_; }

  private:
    std::map<std::string, Factory> factories_;
};

}  // namespace engine
