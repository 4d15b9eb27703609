// What the JSON reader does not say about a scene file's text: a key written twice in one object (the
// reader would keep the last one silently), and where in the document a value lies, for messages.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace engine {

// The way from a document's top to one of its values: object keys and array indices.
using JsonPath = std::vector<std::variant<std::string, std::size_t>>;

// "symbol 'A': look: caption", "template 'bar': body[3]": how a scene file's messages name a place.
std::string describe(const JsonPath& path);

struct KeyScan {
    std::vector<std::string> errors;
    bool readable = true;  // false: it nests too deep to be read at all
};

// Every key defined twice in one object of `text`, which must be valid JSON, each as an error naming the
// file, the place and both lines. Nesting deeper than the loader ever needs is an error too, so that
// nothing after this walks a document deep enough to exhaust the stack.
KeyScan scanKeys(const std::string& file, const std::string& text);

}  // namespace engine
