/*
 * Turns scene JSON into the symbols, placements and stage settings of a library, and answers
 * lookups on them by name, label, frame and dotted path. Text passes through parseDocument, which
 * hands the file's templates to the library, then through readDocument, whose nested Readers fill
 * plain structs that end up in the library's symbol map. Problems are appended to one shared error
 * list, and reading goes on, so a single load can report many mistakes. References between symbols
 * can only be checked once the files are in, so validation follows reading, and layout comes last.
 */
#include "engine/scene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/scene_json.h"

namespace engine {

using nlohmann::json;

// An entry for the frame wins even when it is empty, so a captions entry of "" blanks the common
// caption on that one frame. The result refers to a string inside this look and lasts only as long
// as that string does.
const std::string& Look::captionAt(int frame) const {
    auto it = captions.find(frame);
    return it != captions.end() ? it->second : caption;
}

// Entries in captions may be empty strings, so a non-empty map alone does not prove that something
// is shown.
bool Look::hasCaption() const {
    if (!caption.empty()) return true;
    for (const auto& [frame, c] : captions)
        if (!c.empty()) return true;
    return false;
}

// An explicit box wins over everything else, even over an empty look. The band is cut to the
// look's own height, so a caption taller than its clip does not reach below the clip's bottom
// edge.
Rect Look::captionArea(const Rect& own, bool holdsOthers) const {
    if (captionBox) return *captionBox;
    if (own.empty() || !holdsOthers) return own;
    return {own.left, own.top, own.width, std::min(own.height, captionBand())};
}

double Look::captionBand() const {
    constexpr double kLineHeight = 1.25;  // of the font size, with room for accents and descenders
    constexpr double kPadding = 4;        // above and below the caption
    // The tallest caption of all frames sets the band, so its height stays the same while the clip
    // plays. With captions "A" and "B\nC" at font size 16, lines is 2 and the band is 2 * 16 *
    // 1.25 + 2 * 4 = 48.
    std::size_t lines = 0;
    auto count = [&](const std::string& c) {
        if (!c.empty())
            lines = std::max(lines, 1 + static_cast<std::size_t>(std::count(c.begin(), c.end(), '\n')));
    };
    count(caption);
    for (const auto& [frame, c] : captions) count(c);
    return lines == 0 ? 0 : static_cast<double>(lines) * fontSize * kLineHeight + 2 * kPadding;
}

std::optional<int> Symbol::frameOf(const std::string& label) const {
    auto it = labels.find(label);
    if (it == labels.end()) return std::nullopt;
    return it->second;
}

// Takes the highest labelled frame that is not past the given one. With labels "idle" on 1 and
// "run" on 5, frame 4 gives "idle" and frame 7 gives "run". A frame before the first label gives
// an empty string.
std::string Symbol::labelAt(int frame) const {
    const std::string* best = nullptr;
    int bestFrame = 0;
    for (const auto& [label, f] : labels) {
        // The strict comparison means that of two labels on the same frame the alphabetically
        // first one is kept, because the map is walked in key order. Starting from 0 also leaves
        // out labels on frame 0 or below.
        if (f <= frame && f > bestFrame) {
            best = &label;
            bestFrame = f;
        }
    }
    return best ? *best : std::string();
}

const Symbol* SceneLibrary::find(const std::string& name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : &it->second;
}

const Symbol* SceneLibrary::find(const std::string& name,
                                 const std::vector<const SceneLibrary*>& bases) const {
    const Symbol* s = find(name);
    // The loop stops at the first hit, so a symbol of this library hides one of the same name in
    // the bases, and an earlier base hides a later one.
    for (std::size_t i = 0; !s && i < bases.size(); ++i) s = bases[i]->find(name);
    return s;
}

// Matches the first name of the path against the children, then searches the child's symbol for
// the rest. For "optionsPanel.sound", head is "optionsPanel" and rest is "sound". Each step drops
// one name, so the recursion ends even if symbols hold each other. Symbols are looked up in this
// library alone, without any bases.
bool SceneLibrary::hasPath(const Symbol& from, std::string_view path, std::optional<int> frame) const {
    const std::size_t dot = path.find('.');
    const std::string_view head = path.substr(0, dot);
    const std::string_view rest = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
    for (const Placement& p : from.children) {
        if (p.name != head || (frame && !p.spans(*frame))) continue;
        if (rest.empty()) return true;
        // The recursive call passes no frame, so only the first name is tied to one. A miss does
        // not end the loop: several children may share a name on different spans, and a later one
        // may still lead to the path.
        if (const Symbol* s = find(p.symbol); s && hasPath(*s, rest)) return true;
    }
    return false;
}

// The first definition of a name stays and a later one is dropped with an error, so the order in
// which files are read decides which one is kept. The map is taken by value so that its symbols
// can be moved out.
void SceneLibrary::add(std::map<std::string, Symbol> symbols, std::vector<std::string>& errors) {
    for (auto& [name, symbol] : symbols) {
        auto existing = symbols_.find(name);
        if (existing != symbols_.end()) {
            errors.push_back(symbol.file + ": symbol '" + name + "' is already defined in " +
                             existing->second.file);
            continue;
        }
        symbols_.emplace(name, std::move(symbol));
    }
}

namespace {

// A symbol that holds itself would be built for ever, and a very deep or very wide tree of symbols
// runs out of stack or memory when it is built: the loader refuses both, so the runtime never meets them.
constexpr int kMaxNesting = 64;
constexpr std::uint64_t kMaxClips = 200000;

// Measures the tree below each symbol by a depth-first walk and remembers the result by name, so a
// symbol placed in many parents is not walked again once it has been measured. One instance serves
// a whole validation, as the remembered sizes and the two reported flags must carry over from
// symbol to symbol.
class NestingCheck {
  public:
    NestingCheck(const SceneLibrary& library, const std::vector<const SceneLibrary*>& bases,
                 std::vector<std::string>& errors)
        : library_(library), bases_(bases), errors_(errors) {}

    void check(const Symbol& symbol) {
        const Tree tree = visit(symbol, 0);
        const std::string where = symbol.file + ": symbol '" + symbol.name + "'";
        // A tree that is too deep or too wide makes every symbol above it too large as well. The
        // flag keeps that to one message per validation instead of one for each ancestor.
        if (tree.depth > kMaxNesting && !reportedDepth_) {
            errors_.push_back(where + ": nests clips more than " + std::to_string(kMaxNesting) + " deep");
            reportedDepth_ = true;
        }
        if (tree.clips > kMaxClips && !reportedClips_) {
            errors_.push_back(where + ": would create more than " + std::to_string(kMaxClips) + " clips");
            reportedClips_ = true;
        }
    }

  private:
    // The size of a symbol's tree with the symbol itself counted: a leaf has depth 1 and 1 clip,
    // and a symbol holding three leaves has depth 2 and 4 clips.
    struct Tree {
        int depth = 1;
        std::uint64_t clips = 1;  // saturates just above the limit
    };

    // Returns the size of the tree below the symbol; depth is the number of symbols above it on
    // the current path, and it bounds the recursion of the check itself.
    Tree visit(const Symbol& symbol, int depth) {
        if (auto it = done_.find(symbol.name); it != done_.end()) return it->second;
        // Both values lie just past their limits, so the caller's tree counts as too large too and
        // check reports it. The cut-off result is not stored for this symbol, which can still be
        // measured from its own starting point.
        if (depth > kMaxNesting) return {kMaxNesting + 1, kMaxClips + 1};
        open_.insert(symbol.name);
        Tree tree;
        for (const Placement& p : symbol.children) {
            const Symbol* child = library_.find(p.symbol, bases_);
            if (!child) continue;  // reported with the placement
            // A child that is still open is an ancestor of this symbol or the symbol itself.
            // Following it would recurse round the loop, so it is reported and left out of the
            // size.
            if (open_.count(child->name)) {
                errors_.push_back(symbol.file + ": symbol '" + symbol.name + "': child '" + p.name +
                                  "' is a '" + child->name + "', which holds '" + symbol.name +
                                  "' again: a symbol cannot contain itself");
                continue;
            }
            const Tree sub = visit(*child, depth + 1);
            tree.depth = std::max(tree.depth, sub.depth + 1);
            // Capping after each addition keeps both operands at 200001 or less, so the sum cannot
            // overflow however many clips the nested symbols multiply into.
            tree.clips = std::min(kMaxClips + 1, tree.clips + sub.clips);
        }
        // The name must leave the open set once its children are done; otherwise a symbol placed
        // in two separate branches would be taken for a cycle.
        open_.erase(symbol.name);
        done_.emplace(symbol.name, tree);
        return tree;
    }

    const SceneLibrary& library_;
    const std::vector<const SceneLibrary*>& bases_;
    std::vector<std::string>& errors_;
    // Finished symbols and their sizes, by name.
    std::map<std::string, Tree> done_;
    // Names of the symbols on the path from the starting symbol down to the one being visited.
    std::set<std::string> open_;
    bool reportedDepth_ = false;
    bool reportedClips_ = false;
};

}  // namespace

void SceneLibrary::validate(std::vector<std::string>& errors,
                            const std::vector<const SceneLibrary*>& bases) const {
    NestingCheck nesting(*this, bases, errors);
    // Runs over every symbol rather than over some root, since nothing in the data marks where a
    // tree starts.
    for (const auto& [name, symbol] : symbols_) nesting.check(symbol);
    for (const auto& [name, symbol] : symbols_) {
        std::string where = symbol.file + ": symbol '" + name + "'";
        for (const auto& [label, frame] : symbol.labels)
            if (frame < 1 || frame > symbol.frames)
                errors.push_back(where + ": label '" + label + "' is on frame " + std::to_string(frame) +
                                 " of " + std::to_string(symbol.frames));
        for (std::size_t i = 0; i < symbol.children.size(); ++i) {
            const Placement& p = symbol.children[i];
            std::string at = where + ": children[" + std::to_string(i) + "] '" + p.name + "'";
            const Symbol* child = find(p.symbol, bases);
            if (!child) {
                errors.push_back(at + ": unknown symbol '" + p.symbol + "'");
                // The start frame check needs the child's frame count, so nothing more can be
                // checked for a placement whose symbol is unknown.
                continue;
            }
            // The span counts the parent's frames, while the start frame below counts the child's.
            // In a parent of 10 frames, [8, 12] is an error, whereas a start of 12 is fine if the
            // child has 12 frames.
            if (p.firstFrame < 1 || p.lastFrame > symbol.frames || p.firstFrame > p.lastFrame)
                errors.push_back(at + ": frames [" + std::to_string(p.firstFrame) + ", " +
                                 std::to_string(p.lastFrame) + "] outside 1.." +
                                 std::to_string(symbol.frames));
            if (p.startFrame && (*p.startFrame < 1 || *p.startFrame > child->frames))
                errors.push_back(at + ": start frame " + std::to_string(*p.startFrame) + " outside 1.." +
                                 std::to_string(child->frames) + " of '" + p.symbol + "'");
        }
    }
}

namespace {

// No position, size, scale or angle of a 2D stage comes near this; a larger value is a mistake, and
// keeping it out keeps the layout's arithmetic exact.
constexpr double kMaxMagnitude = 1e6;

// A text's size in its clip's units: the game's headings are 40; a size far past that (or none at
// all) is a mistake in the data, not a look.
constexpr double kMinFontSize = 1;
constexpr double kMaxFontSize = 200;

// The cast to a whole number makes messages read 1000000 rather than 1000000.000000.
std::string magnitude() { return std::to_string(static_cast<long long>(kMaxMagnitude)); }
std::string intRange() {
    return std::to_string(std::numeric_limits<int>::min()) + " to " +
           std::to_string(std::numeric_limits<int>::max());
}

// A JSON whole number that fits an int; nlohmann would wrap a larger one silently.
std::optional<int> wholeNumber(const json& j) {
    // The library also answers true to is_number_integer for unsigned values, so these are handled
    // first; read as signed, a value above the 64-bit signed range would wrap. 3000000000 is
    // refused here, and 2.0 is refused below because it is stored as a floating-point number.
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(v);
    }
    if (!j.is_number_integer()) return std::nullopt;
    const auto v = j.get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(v);
}

// Reads one JSON object's fields, collecting every problem with the path that leads to it.
class Reader {
  public:
    Reader(std::vector<std::string>& errors, std::string where) : errors_(errors), where_(std::move(where)) {}

    // Every message has the form "where: field: what", for example "a.json: symbol 'door': frames:
    // must be at least 1".
    void fail(const std::string& field, const std::string& what) {
        errors_.push_back(where_ + ": " + field + ": " + what);
    }

    void unknownFields(const json& obj, std::initializer_list<const char*> known) {
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            bool ok = std::any_of(known.begin(), known.end(), [&](const char* k) { return it.key() == k; });
            if (!ok) fail(it.key(), "unknown field");
        }
    }
    // Like the other field readers here, returns true only when the field is present and valid. A
    // missing field gives false without an error, and in both false cases out is left alone, so
    // the caller's default stands.
    template <class T>
    bool number(const json& obj, const char* field, T& out) {
        auto it = obj.find(field);
        if (it == obj.end()) return false;
        if (!it->is_number()) {
            fail(field, "expected a number");
            return false;
        }
        if constexpr (std::is_integral_v<T>) {
            const std::optional<int> whole = wholeNumber(*it);
            if (!whole) {
                // An integer that gets here was too large or too small for an int; any other
                // number was written with a fraction or an exponent.
                fail(field, it->is_number_integer() ? "a whole number outside " + intRange()
                                                    : "expected a whole number");
                return false;
            }
            out = *whole;
        } else {
            const double v = it->get<double>();
            // Written as a negated <= so that a NaN, for which every comparison is false, would be
            // refused as well.
            if (!(std::abs(v) <= kMaxMagnitude)) {
                fail(field, "a number outside -" + magnitude() + " to " + magnitude());
                return false;
            }
            out = v;
        }
        return true;
    }
    bool boolean(const json& obj, const char* field, bool& out) {
        auto it = obj.find(field);
        if (it == obj.end()) return false;
        if (!it->is_boolean()) {
            fail(field, "expected true or false");
            return false;
        }
        out = it->get<bool>();
        return true;
    }
    bool text(const json& obj, const char* field, std::string& out) {
        auto it = obj.find(field);
        if (it == obj.end()) return false;
        if (!it->is_string()) {
            fail(field, "expected a string");
            return false;
        }
        out = it->get<std::string>();
        return true;
    }
    bool colour(const json& obj, const char* field, std::uint32_t& out) {
        std::string s;
        if (!text(obj, field, s)) return false;
        // The length is tested before the first character is read, and the digits are checked up
        // front so that stoul below cannot throw or stop halfway.
        if ((s.size() != 7 && s.size() != 4) || s[0] != '#' ||
            s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
            fail(field, "expected a colour \"#rrggbb\" or \"#rgb\", got \"" + s + "\"");
            return false;
        }
        // Each digit of the short form is doubled: "#1af" becomes "#11aaff" and is stored as
        // 0x11AAFF.
        if (s.size() == 4) s = std::string{'#', s[1], s[1], s[2], s[2], s[3], s[3]};
        out = static_cast<std::uint32_t>(std::stoul(s.substr(1), nullptr, 16));
        return true;
    }

    // With where(), this lets a function build a Reader for a nested object that writes to the
    // same list under a longer path.
    std::vector<std::string>& errors() { return errors_; }
    const std::string& where() const { return where_; }

  private:
    std::vector<std::string>& errors_;
    std::string where_;
};

// Fills the look in place. Fields that are missing keep the defaults of Look, and a bad field adds
// an error without stopping the rest.
void readLook(const json& j, Look& look, Reader& r) {
    if (!j.is_object()) {
        r.fail("look", "expected an object");
        return;
    }
    Reader lr(r.errors(), r.where() + ": look");
    lr.unknownFields(j, {"shape", "color", "width", "height", "origin", "caption", "captions", "captionBox",
                         "textField", "text", "fontSize", "textColor"});
    std::string shape;
    if (lr.text(j, "shape", shape)) {
        if (shape == "none")
            look.shape = Shape::None;
        else if (shape == "rect")
            look.shape = Shape::Rect;
        else if (shape == "ellipse")
            look.shape = Shape::Ellipse;
        else
            lr.fail("shape", "expected none, rect or ellipse, got \"" + shape + "\"");
    } else if (j.contains("width") || j.contains("color")) {
        // A size or a colour without a shape is enough to ask for a rectangle. An explicit "none"
        // is kept, which allows a look that has a size but no drawn shape.
        look.shape = Shape::Rect;
    }
    lr.colour(j, "color", look.color);
    lr.number(j, "width", look.width);
    lr.number(j, "height", look.height);
    if (look.width < 0 || look.height < 0) lr.fail("width/height", "must not be negative");
    if (auto it = j.find("origin"); it != j.end()) {
        if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
            lr.fail("origin", "expected [x, y]");
        else {
            look.originX = (*it)[0].get<double>();
            look.originY = (*it)[1].get<double>();
        }
    }
    lr.text(j, "caption", look.caption);
    if (auto it = j.find("captions"); it != j.end()) {
        if (!it->is_object())
            lr.fail("captions", "expected an object of frame number to text");
        else
            for (auto c = it->begin(); c != it->end(); ++c) {
                int frame = 0;
                try {
                    // stoi stops at the first character that is no digit, so "3a" would pass as 3.
                    // Comparing the used length with the key's length catches that. Such keys, and
                    // those that make stoi throw, all become 0, which is below the first valid
                    // frame and so leads to the error.
                    std::size_t used = 0;
                    frame = std::stoi(c.key(), &used);
                    if (used != c.key().size()) frame = 0;
                } catch (const std::exception&) {
                    frame = 0;
                }
                if (frame < 1)
                    lr.fail("captions", "\"" + c.key() + "\" is not a frame number");
                else if (!c->is_string())
                    lr.fail("captions." + c.key(), "expected a string");
                else
                    look.captions[frame] = c->get<std::string>();
            }
    }
    if (auto it = j.find("captionBox"); it != j.end()) {
        bool numbers = it->is_array() && it->size() == 4;
        // All four elements must be known to be numbers before the size test below reads two of
        // them, since get<double> throws on other types.
        for (std::size_t i = 0; numbers && i < 4; ++i) numbers = (*it)[i].is_number();
        if (!numbers || (*it)[2].get<double>() <= 0 || (*it)[3].get<double>() <= 0)
            lr.fail("captionBox", "expected [x, y, width, height] with a positive width and height");
        else
            look.captionBox = Rect{(*it)[0].get<double>(), (*it)[1].get<double>(), (*it)[2].get<double>(),
                                   (*it)[3].get<double>()};
    }
    lr.boolean(j, "textField", look.textField);
    // Comes after the textField flag on purpose of order: a given text makes the clip a text field
    // even where the flag is false.
    if (lr.text(j, "text", look.text)) look.textField = true;
    if (lr.number(j, "fontSize", look.fontSize) &&
        !(look.fontSize >= kMinFontSize && look.fontSize <= kMaxFontSize)) {
        lr.fail("fontSize", "must be from " + std::to_string(static_cast<int>(kMinFontSize)) + " to " +
                                std::to_string(static_cast<int>(kMaxFontSize)));
    }
    // Read into a local first, so that an absent or malformed colour leaves the optional empty
    // instead of setting it to black.
    std::uint32_t textColor = 0;
    if (lr.colour(j, "textColor", textColor)) look.textColor = textColor;
}

void readPlacement(const json& j, Placement& p, Reader& r) {
    r.unknownFields(j, {"name", "symbol", "frames", "x", "y", "width", "height", "scaleX", "scaleY",
                        "rotation", "alpha", "visible", "mouse", "start", "note"});
    if (!r.text(j, "name", p.name) || p.name.empty()) r.fail("name", "missing");
    if (!r.text(j, "symbol", p.symbol) || p.symbol.empty()) r.fail("symbol", "missing");
    // A single number means one frame: 5 becomes the span 5 to 5, and [2, 7] becomes 2 to 7.
    // Without the field, the child exists on frame 1 only. Whether the span fits the parent is
    // left to validate.
    if (auto it = j.find("frames"); it != j.end()) {
        if (const std::optional<int> one = wholeNumber(*it)) {
            p.firstFrame = p.lastFrame = *one;
        } else if (it->is_array() && it->size() == 2 && wholeNumber((*it)[0]) && wholeNumber((*it)[1])) {
            p.firstFrame = *wholeNumber((*it)[0]);
            p.lastFrame = *wholeNumber((*it)[1]);
        } else {
            r.fail("frames", "expected a frame number or [first, last] within " + intRange());
        }
    }
    // x, y, width and height are optionals, so they are assigned only after a successful read. An
    // absent position has to stay empty, because that is how layout knows it must choose one.
    double v = 0;
    if (r.number(j, "x", v)) p.x = v;
    if (r.number(j, "y", v)) p.y = v;
    if (r.number(j, "width", v)) p.width = v;
    if (r.number(j, "height", v)) p.height = v;
    r.number(j, "scaleX", p.scaleX);
    r.number(j, "scaleY", p.scaleY);
    r.number(j, "rotation", p.rotation);
    r.number(j, "alpha", p.alpha);
    r.boolean(j, "visible", p.visible);
    // The starting value is not used: mouseEnabled is set only when the field was read, so an
    // absent field stays distinguishable from true.
    bool mouse = true;
    if (r.boolean(j, "mouse", mouse)) p.mouseEnabled = mouse;
    int start = 0;
    if (r.number(j, "start", start)) p.startFrame = start;
    r.text(j, "note", p.note);
}

void readSymbol(const json& j, Symbol& s, Reader& r) {
    if (!j.is_object()) {
        r.fail("symbol", "expected an object");
        return;
    }
    r.unknownFields(j, {"frames", "labels", "autoplay", "look", "children", "note"});
    if (r.number(j, "frames", s.frames) && s.frames < 1) r.fail("frames", "must be at least 1");
    if (auto it = j.find("labels"); it != j.end()) {
        if (!it->is_object())
            r.fail("labels", "expected an object of label to frame");
        else
            for (auto l = it->begin(); l != it->end(); ++l) {
                // Only the type and the int range are checked here; validate compares the label's
                // frame with the symbol's frame count.
                if (const std::optional<int> frame = wholeNumber(*l))
                    s.labels[l.key()] = *frame;
                else
                    r.fail("labels." + l.key(), "expected a frame number within " + intRange());
            }
    }
    r.boolean(j, "autoplay", s.autoplay);
    if (auto it = j.find("look"); it != j.end()) readLook(*it, s.look, r);
    r.text(j, "note", s.note);
    if (auto it = j.find("children"); it != j.end()) {
        if (!it->is_array()) {
            r.fail("children", "expected an array");
        } else {
            for (std::size_t i = 0; i < it->size(); ++i) {
                const json& cj = (*it)[i];
                // The index becomes part of the path, so even a child without a name can be found
                // in the file from its message.
                Reader cr(r.errors(), r.where() + ": children[" + std::to_string(i) + "]");
                if (!cj.is_object()) {
                    cr.fail("placement", "expected an object");
                    continue;
                }
                Placement p;
                readPlacement(cj, p, cr);
                // Kept even when some of its fields were bad, so the later checks still cover it.
                // The array's order is preserved because it is the stacking order.
                s.children.push_back(std::move(p));
            }
        }
    }
}

}  // namespace

namespace {

// A file's text as JSON, its duplicate keys reported and its templates taken into the library; none when
// it cannot be read further.
std::optional<json> parseDocument(const std::string& file, const std::string& text, SceneLibrary& library,
                                  std::vector<std::string>& errors) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {  // a syntax error, or a number no double can hold (1e400)
        errors.push_back(file + ": not valid JSON: " + e.what());
        return std::nullopt;
    }
    // Scans the raw text because json::parse accepts repeated keys without complaint. Its errors
    // are added to the list either way, but only an unreadable result ends the work on this file.
    const KeyScan keys = scanKeys(file, text);
    errors.insert(errors.end(), keys.errors.begin(), keys.errors.end());
    if (!keys.readable) return std::nullopt;
    if (!doc.is_object()) {
        Reader(errors, file).fail("document", "expected an object");
        return std::nullopt;
    }
    // Templates are registered here, before any expansion, so loadSceneFiles can collect those of
    // several files by calling this function for them first.
    if (auto it = doc.find("templates"); it != doc.end()) library.templates().add(file, *it, errors);
    return doc;
}

// Takes a parsed document into the library: templates are expanded first, so that the field checks
// and readers below work on the expanded document. Then come the stage and the symbols.
void readDocument(const std::string& file, json& doc, SceneLibrary& library,
                  std::vector<std::string>& errors) {
    library.templates().expand(file, doc, errors);
    Reader top(errors, file);
    top.unknownFields(doc, {"stage", "symbols", "note", "templates", "include"});
    if (auto it = doc.find("stage"); it != doc.end()) {
        Reader sr(errors, file + ": stage");
        // Starts from the library's current stage, so a file that gives only a color keeps the
        // width, height and frame rate set by files before it.
        StageSettings st = library.stage();
        if (!it->is_object()) {
            sr.fail("stage", "expected an object");
        } else {
            sr.unknownFields(*it, {"width", "height", "frameRate", "color"});
            sr.number(*it, "width", st.width);
            sr.number(*it, "height", st.height);
            sr.number(*it, "frameRate", st.frameRate);
            sr.colour(*it, "color", st.color);
            if (st.width <= 0 || st.height <= 0) sr.fail("width/height", "must be positive");
            if (st.frameRate < 1 || st.frameRate > 1000) sr.fail("frameRate", "must be 1 to 1000");
            library.setStage(st);
        }
    }
    std::map<std::string, Symbol> symbols;
    if (auto it = doc.find("symbols"); it != doc.end()) {
        if (!it->is_object()) {
            top.fail("symbols", "expected an object of symbol name to symbol");
        } else {
            for (auto s = it->begin(); s != it->end(); ++s) {
                Symbol symbol;
                symbol.name = s.key();
                symbol.file = file;
                Reader sr(errors, file + ": symbol '" + s.key() + "'");
                readSymbol(*s, symbol, sr);
                symbols.emplace(s.key(), std::move(symbol));
            }
        }
    }
    // All symbols of the file go in together, and this is where clashes with files read earlier
    // are found.
    library.add(std::move(symbols), errors);
}

}  // namespace

// Neither validates nor lays out, since the file may place symbols that another file defines. A
// caller that needs either must call validate and layout once everything is in.
LoadResult parseSceneFile(const std::string& file, const std::string& text, SceneLibrary& library) {
    LoadResult result;
    if (std::optional<json> doc = parseDocument(file, text, library, result.errors))
        readDocument(file, *doc, library, result.errors);
    return result;
}

// Works in three passes: read all texts, parse those that mention templates, then take every file
// into the library in the given order. An unreadable or malformed file is reported and skipped,
// and the others still load.
LoadResult loadSceneFiles(const std::vector<std::string>& files, SceneLibrary& library) {
    LoadResult result;
    std::vector<std::optional<std::string>> texts;
    for (const std::string& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            result.errors.push_back(file + ": cannot be read");
            // The empty slot keeps texts in step with files, as the loops below use one index for
            // both.
            texts.emplace_back();
            continue;
        }
        std::stringstream buffer;
        buffer << in.rdbuf();
        texts.emplace_back(buffer.str());
    }
    // The files that define templates first, kept parsed; the others one by one, as they are read.
    std::vector<std::optional<json>> early(files.size());
    // A plain text search decides which files are parsed early. A match that is not the top-level
    // key does no harm: that file is merely parsed sooner than it had to be.
    for (std::size_t i = 0; i < files.size(); ++i)
        if (texts[i] && texts[i]->find("\"templates\"") != std::string::npos) {
            early[i] = parseDocument(files[i], *texts[i], library, result.errors);
            // Dropping the text makes the next loop skip the file; otherwise it would be parsed
            // again and its errors reported twice.
            if (!early[i]) texts[i].reset();
        }
    // Follows the order of files, not the order of parsing, so an early parse does not change
    // which of two clashing symbols is kept or whose stage settings come last.
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!texts[i]) continue;
        std::optional<json> doc =
            early[i] ? std::move(early[i]) : parseDocument(files[i], *texts[i], library, result.errors);
        // The text is no longer needed once parsed; releasing it here avoids holding every file's
        // text until the end.
        texts[i].reset();
        if (doc) readDocument(files[i], *doc, library, result.errors);
    }
    library.validate(result.errors);
    library.layout();
    return result;
}

std::vector<std::string> sceneFilesIn(const std::string& directory, std::vector<std::string>& errors) {
    std::vector<std::string> files;
    std::error_code ec;
    // If the directory cannot be opened, the iterator equals the end iterator, the loop does not
    // run, and ec carries the reason to the test below. Subdirectories are not entered.
    for (const auto& entry : std::filesystem::directory_iterator(directory, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path().string());
    if (ec) {
        errors.push_back(directory + ": cannot list scene files: " + ec.message());
        return {};
    }
    // Directory order is unspecified, and the order of files decides which duplicate symbol and
    // which stage settings win, so sorting gives the same result on each machine.
    std::sort(files.begin(), files.end());
    return files;
}

LoadResult loadSceneDirectory(const std::string& directory, SceneLibrary& library) {
    LoadResult r;
    const std::vector<std::string> files = sceneFilesIn(directory, r.errors);
    // A directory that cannot be listed ends the load here, with the library unchanged and neither
    // validated nor laid out.
    if (!r.ok()) return r;
    return loadSceneFiles(files, library);
}

}  // namespace engine
