// A symbol as text holding everything the display tree is built from (frames, labels, look, placements
// after the automatic layout), so that two loaded libraries can be compared whole, or recorded in a
// file and compared with it later.
#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "engine/scene.h"

namespace scene_dump {

inline std::string text(const std::string& s) { return nlohmann::json(s).dump(); }

template <class T>
std::string maybe(const std::optional<T>& v) {
    if (!v) return "-";
    std::ostringstream o;
    o.precision(17);
    o << *v;
    return o.str();
}

inline std::string dump(const engine::Symbol& s) {
    std::ostringstream o;
    o.precision(17);
    o << "frames " << s.frames << " autoplay " << s.autoplay << " note " << text(s.note) << '\n';
    for (const auto& [label, frame] : s.labels) o << "label " << text(label) << ' ' << frame << '\n';
    const engine::Look& l = s.look;
    o << "look " << static_cast<int>(l.shape) << ' ' << l.color << ' ' << l.width << ' ' << l.height << ' '
      << l.originX << ' ' << l.originY << ' ' << text(l.caption) << ' ' << l.textField << ' ' << text(l.text)
      << ' ' << l.fontSize << ' ' << maybe(l.textColor) << '\n';
    for (const auto& [frame, caption] : l.captions) o << "caption " << frame << ' ' << text(caption) << '\n';
    if (l.captionBox)
        o << "captionBox " << l.captionBox->left << ' ' << l.captionBox->top << ' ' << l.captionBox->width
          << ' ' << l.captionBox->height << '\n';
    for (const engine::Placement& p : s.children)
        o << "child " << text(p.name) << ' ' << text(p.symbol) << ' ' << p.firstFrame << ' ' << p.lastFrame
          << ' ' << maybe(p.x) << ' ' << maybe(p.y) << ' ' << maybe(p.width) << ' ' << maybe(p.height) << ' '
          << p.scaleX << ' ' << p.scaleY << ' ' << p.rotation << ' ' << p.alpha << ' ' << p.visible << ' '
          << maybe(p.mouseEnabled) << ' ' << maybe(p.startFrame) << ' ' << text(p.note) << '\n';
    return o.str();
}

// FNV-1a, 64 bits: a short, stable fingerprint of a symbol's text.
inline std::string digest(const std::string& s) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    std::ostringstream o;
    o << std::hex << h;
    return o.str();
}

// symbol name -> its digest, for every symbol of the library.
inline std::map<std::string, std::string> digests(const engine::SceneLibrary& library) {
    std::map<std::string, std::string> out;
    for (const auto& [name, symbol] : library.symbols()) out.emplace(name, digest(dump(symbol)));
    return out;
}

}  // namespace scene_dump
