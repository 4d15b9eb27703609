// Scene data written once and used by many scene files: a template is a named piece of JSON with
// parameters; a use of it anywhere in a file stands for its body with the arguments put in. The loader
// expands every use before it reads a file, so the rest of the engine sees only plain symbols.
// See docs/scene-format.md.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {

class SceneTemplates {
  public:
    // Takes the templates of a file's "templates" object (name -> {"params", "body", "note"}); a name
    // defined in two files is an error naming both.
    void add(const std::string& file, const nlohmann::json& templates, std::vector<std::string>& errors);
    // Replaces every use in `document` (but for its own "templates") by the template's body, and adds the
    // symbols its "include" list brings to its "symbols".
    void expand(const std::string& file, nlohmann::json& document, std::vector<std::string>& errors) const;

    struct Template {
        std::string file;
        std::shared_ptr<const nlohmann::json> params;  // name -> default; null: the use must give it
        std::shared_ptr<const nlohmann::json> body;
        std::size_t size = 0;  // values in the body, to bound what uses may expand to
    };

  private:
    std::map<std::string, Template> templates_;
};

}  // namespace engine
