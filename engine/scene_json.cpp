/*
 * Scans JSON text in one loop to find keys repeated within an object and nesting past kMaxDepth,
 * and turns document paths into words for messages. The scanner keeps its own stack of open
 * containers instead of recursing, so deep input does not use up the call stack. Beside it runs
 * the path to the current value, which names the place in an error. Syntax is not checked, so the
 * text must already be known to be valid JSON.
 */
#include "engine/scene_json.h"

#include <cstring>
#include <map>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

// Scene data nests a handful of levels (document, symbols, symbol, children, placement, frames), and
// templates a few more; far deeper is a mistake or an attack.
constexpr std::size_t kMaxDepth = 100;

// The place an object's member names: its symbols and templates by name, anything else as a field.
std::string memberName(const JsonPath& object, const std::string& key) {
    // Only direct members of the top-level symbols or templates are named by kind. Deeper ones get
    // the path as a prefix: the key caption in {symbols, A, look} gives "symbol 'A': look: field
    // 'caption'".
    if (object.size() == 1 && std::holds_alternative<std::string>(object[0])) {
        const std::string& top = std::get<std::string>(object[0]);
        if (top == "symbols") return "symbol '" + key + "'";
        if (top == "templates") return "template '" + key + "'";
    }
    const std::string field = "field '" + key + "'";
    return object.empty() ? field : describe(object) + ": " + field;
}

class KeyScanner {
  public:
    KeyScanner(const std::string& file, const std::string& text) : file_(file), text_(text) {}

    KeyScan run() {
        bool expectValue = true;
        while (skipSpace()) {
            const char c = text_[pos_];
            if (expectValue) {
                if (c == '{' || c == '[') {
                    // Checked before the push, so 100 open containers are accepted and the 101st
                    // ends the scan with the errors found so far.
                    if (open_.size() >= kMaxDepth) {
                        errors_.push_back(file_ + ": nests values more than " + std::to_string(kMaxDepth) +
                                          " deep");
                        return {std::move(errors_), false};
                    }
                    expectValue = open(c == '{');
                    continue;
                }
                skipScalar();
                expectValue = false;
                continue;
            }
            if (open_.empty()) break;
            path_.pop_back();  // done with the member or element
            ++pos_;            // ',' or the closing bracket
            if (c == ',') {
                if (open_.back().object)
                    key();
                else
                    path_.emplace_back(++open_.back().index);
                expectValue = true;
            } else {
                // The closed container was itself a value of its parent, so the next turn again
                // expects ',' or a closing bracket.
                open_.pop_back();
            }
        }
        return {std::move(errors_), true};
    }

  private:
    struct Open {
        bool object = false;
        std::size_t index = 0;
        std::map<std::string, int> lines;  // key -> the line it was first defined on
    };

    // Returns whether a value comes next: false when the container was empty and is already closed.
    bool open(bool object) {
        ++pos_;
        open_.push_back({object, 0, {}});
        skipSpace();
        // An empty container puts nothing on path_, so it must be closed here: the pop_back in run
        // would remove the parent's entry instead.
        if (pos_ < text_.size() && text_[pos_] == (object ? '}' : ']')) {
            ++pos_;
            open_.pop_back();
            return false;
        }
        if (object)
            key();
        else
            path_.emplace_back(std::size_t{0});
        return true;
    }

    void key() {
        skipSpace();
        const std::size_t start = pos_;
        const int line = line_;
        skipString();
        const std::string name = nlohmann::json::parse(text_.substr(start, pos_ - start)).get<std::string>();
        skipSpace();
        ++pos_;  // ':'
        Open& object = open_.back();
        // emplace leaves the first entry in place, so a third definition is also reported against
        // the first line. path_ must still end at the enclosing object here, which is why the key
        // is added afterwards.
        if (auto [it, fresh] = object.lines.emplace(name, line); !fresh)
            errors_.push_back(file_ + ": " + memberName(path_, name) + " is defined on line " +
                              std::to_string(it->second) + " and again on line " + std::to_string(line));
        path_.emplace_back(name);
    }

    // A backslash takes the next character with it, so an escaped quote does not end the string.
    // Lines are not counted, as valid JSON has no raw line break inside a string.
    void skipString() {
        ++pos_;  // the opening quote
        while (pos_ < text_.size() && text_[pos_] != '"') pos_ += text_[pos_] == '\\' ? 2 : 1;
        ++pos_;
    }

    void skipScalar() {
        if (text_[pos_] == '"') {
            skipString();
            return;
        }
        while (pos_ < text_.size() && !std::strchr(",]} \t\r\n", text_[pos_])) ++pos_;
    }

    // Skips white space; false at the end of the text.
    bool skipSpace() {
        while (pos_ < text_.size() && std::strchr(" \t\r\n", text_[pos_])) {
            if (text_[pos_] == '\n') ++line_;
            ++pos_;
        }
        return pos_ < text_.size();
    }

    const std::string& file_;
    const std::string& text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    std::vector<Open> open_;
    JsonPath path_;
    std::vector<std::string> errors_;
};

}  // namespace

std::string describe(const JsonPath& path) {
    std::string out;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (const auto* index = std::get_if<std::size_t>(&path[i])) {
            out += "[" + std::to_string(*index) + "]";
            continue;
        }
        const std::string& key = std::get<std::string>(path[i]);
        // The second part replaces the leading "symbols" instead of following it: {symbols, A,
        // children, 2} becomes "symbol 'A': children[2]".
        if (i == 1 && std::holds_alternative<std::string>(path[0])) {
            const std::string& top = std::get<std::string>(path[0]);
            if (top == "symbols" || top == "templates") {
                out = (top == "symbols" ? "symbol '" : "template '") + key + "'";
                continue;
            }
        }
        out += (out.empty() ? "" : ": ") + key;
    }
    return out;
}

KeyScan scanKeys(const std::string& file, const std::string& text) { return KeyScanner(file, text).run(); }

}  // namespace engine
