/*
 * Checks and stores templates, then replaces their uses in a scene document with filled-in bodies.
 * Expansion goes from the outside in: a use is looked up, its arguments are checked, its body is
 * copied with the parameters replaced, and the copy is searched for further uses. A use in a list
 * may give several elements or none, while elsewhere it gives one value. Symbols brought by
 * "include" are merged last, after the file's own. Templates must be added before a document that
 * uses them is expanded, and errors are collected so that one run can report many.
 */
#include "engine/scene_templates.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/scene_json.h"

namespace engine {

using nlohmann::json;

namespace {

// Templates may use templates, but a chain this long is a mistake; and what one file's uses expand to is
// bounded, so a few nested repeats cannot ask for more memory than any scene needs.
constexpr std::size_t kMaxChain = 16;
constexpr std::size_t kMaxExpanded = 1'000'000;

bool isUse(const json& j) { return j.is_object() && j.contains("template"); }

// A container counts as one value plus its contents, and keys are not counted: {"a": [1, 2]} is 4.
std::size_t sizeOf(const json& j) {
    std::size_t n = 1;
    if (j.is_structured())
        for (const json& child : j) n += sizeOf(child);
    return n;
}

std::string named(const std::string& s) { return "'" + s + "'"; }

// Expands the uses of one file. chain_ and path_ are stacks, pushed and popped around each
// descent, so they describe the current place whenever fail is called. expanded_ only grows, so
// the bound covers the file as a whole.
class Expander {
  public:
    Expander(const std::map<std::string, SceneTemplates::Template>& templates, const std::string& file,
             std::vector<std::string>& errors)
        : templates_(templates), file_(file), errors_(errors) {}

    // Expands `v` itself if it is a use, then every use below it.
    void value(json& v) {
        if (!isUse(v)) {
            within(v);
            return;
        }
        // A place outside a list holds one value, so a repeat is refused. A refused use becomes {}
        // so that nothing later meets it as a use again.
        if (v.contains("each")) {
            fail(v, "each: repeats a use in a list only");
            v = json::object();
            return;
        }
        std::vector<json> bodies = instances(v);
        if (bodies.empty()) {
            v = json::object();
            return;
        }
        // The name must be read before v is overwritten. It stays on the chain while the body is
        // expanded, which is how instances notices a template that leads back to itself.
        chain_.push_back(v["template"].get<std::string>());
        v = std::move(bodies.front());
        value(v);
        chain_.pop_back();
    }

    // The bodies of a use in a list, expanded, to be laid in the list in its place: an array's elements,
    // or the body itself.
    void splice(const json& use, json& into) {
        std::vector<json> bodies = instances(use);
        // A use that failed and one with an empty "each" list both add nothing to the list.
        if (bodies.empty()) return;
        chain_.push_back(use["template"].get<std::string>());
        for (json& body : bodies) {
            // The body is expanded as a single value before it joins the list, so a body that is
            // itself a use with "each" is refused.
            value(body);
            if (!body.is_array()) {
                into.push_back(std::move(body));
                continue;
            }
            for (json& element : body) into.push_back(std::move(element));
        }
        chain_.pop_back();
    }

    void within(json& v) {
        if (v.is_object()) {
            for (auto it = v.begin(); it != v.end(); ++it) {
                path_.emplace_back(it.key());
                value(*it);
                path_.pop_back();
            }
            return;
        }
        if (!v.is_array()) return;
        // Without a use the length cannot change, so the elements are handled in place.
        if (std::none_of(v.begin(), v.end(), isUse)) {
            for (std::size_t i = 0; i < v.size(); ++i) {
                path_.emplace_back(i);
                within(v[i]);
                path_.pop_back();
            }
            return;
        }
        // Uses can add or drop elements, so a new list is built. path_ keeps the index in the list
        // as written: after a use at index 1 that gives three elements, the next element is still
        // reported as [2].
        json out = json::array();
        for (std::size_t i = 0; i < v.size(); ++i) {
            path_.emplace_back(i);
            if (isUse(v[i])) {
                splice(v[i], out);
            } else {
                within(v[i]);
                out.push_back(std::move(v[i]));
            }
            path_.pop_back();
        }
        v = std::move(out);
    }

    void fail(const json& use, const std::string& what) {
        std::string where = describe(path_);
        if (auto name = use.find("template"); name != use.end() && name->is_string())
            where += (where.empty() ? "" : ": ") + ("template " + named(name->get<std::string>()));
        errors_.push_back(file_ + ": " + where + ": " + what);
    }

    JsonPath& path() { return path_; }

  private:
    // The use's bodies with the arguments put in, one per value of its "each" (one without); none when
    // the use is wrong, which is reported.
    std::vector<json> instances(const json& use) {
        const json& name = use["template"];
        if (!name.is_string()) {
            fail(use, "template: expected the name of a template");
            return {};
        }
        const auto found = templates_.find(name.get<std::string>());
        if (found == templates_.end()) {
            fail(use, "unknown template");
            return {};
        }
        const SceneTemplates::Template& t = found->second;
        // If a uses b and b uses a, chain_ holds a and b when a comes up again, and the message
        // shows "a > b > a".
        if (std::find(chain_.begin(), chain_.end(), found->first) != chain_.end()) {
            std::string way;
            for (const std::string& c : chain_) way += c + " > ";
            fail(use, "uses itself (" + way + found->first + ")");
            return {};
        }
        if (chain_.size() >= kMaxChain) {
            fail(use, "templates use templates more than " + std::to_string(kMaxChain) + " deep");
            return {};
        }
        json args = json::object();
        // Wrong arguments are noted in ok so that several can be reported together. The early
        // returns are for shapes that the later steps could not read.
        bool ok = true;
        for (auto it = use.begin(); it != use.end(); ++it)
            if (it.key() != "template" && it.key() != "with" && it.key() != "each") {
                fail(use, it.key() + ": unknown field");
                ok = false;
            }
        if (auto with = use.find("with"); with != use.end()) {
            if (!with->is_object()) {
                fail(use, "with: expected an object of parameter to value");
                return {};
            }
            args = *with;
        }
        // A single null makes the loop below run once for a use without "each".
        json values = json::array({nullptr});
        std::string repeated;
        if (auto each = use.find("each"); each != use.end()) {
            if (!each->is_object() || each->size() != 1 || !each->begin()->is_array()) {
                fail(use, "each: expected {\"parameter\": [values]}");
                return {};
            }
            repeated = each->begin().key();
            values = each->begin().value();
            if (args.contains(repeated)) {
                fail(use, "each: parameter " + named(repeated) + " is also given in 'with'");
                ok = false;
            }
            args[repeated] = nullptr;  // a placeholder, so that it counts as given
        }
        for (auto it = args.begin(); it != args.end(); ++it)
            if (!t.params->contains(it.key())) {
                fail(use, "with: " + named(it.key()) + " is not a parameter of the template");
                ok = false;
            }
        for (auto it = t.params->begin(); it != t.params->end(); ++it) {
            if (args.contains(it.key())) continue;
            // A null default marks a required parameter. A null passed in "with" still counts as
            // given, since only the presence of the key is tested.
            if (it->is_null()) {
                fail(use, "with: parameter " + named(it.key()) + " missing");
                ok = false;
            }
            args[it.key()] = *it;
        }
        // Charged before any body is built: a body of 40 values repeated over 25 "each" values
        // adds 1000. Values put in for a parameter standing alone are charged in substitute.
        if (!ok || !grow(use, t.size * values.size())) return {};
        std::vector<json> bodies;
        for (json& v : values) {
            // An empty name can only mean that there is no "each": add refuses empty parameter
            // names, so the checks above would have failed.
            if (!repeated.empty()) args[repeated] = std::move(v);
            bodies.push_back(substitute(*t.body, args, use));
        }
        return bodies;
    }

    // Counts `values` more towards the bound; false (reported once) past it.
    bool grow(const json& use, std::size_t values) {
        // After the bound is passed, later uses get no bodies and substitute returns null, so the
        // work stops growing.
        if (tooLarge_) return false;
        expanded_ += values;
        if (expanded_ <= kMaxExpanded) return true;
        fail(use, "the uses expand to more than " + std::to_string(kMaxExpanded) + " values");
        tooLarge_ = true;
        return false;
    }

    // A parameter written alone as a string ("{x}") stands for its value, whatever it is; written inside
    // other text, for its text (a string as it is, a number or true/false as JSON writes it).
    json substitute(const json& body, const json& args, const json& use) {
        if (tooLarge_) return nullptr;
        if (body.is_string()) {
            const std::string& s = body.get_ref<const std::string&>();
            // The first '}' must also be the last character, so "{a}{b}" is treated as text with
            // two parameters.
            if (s.size() > 2 && s.front() == '{' && s.back() == '}' && s.find('}') == s.size() - 1)
                if (auto it = args.find(s.substr(1, s.size() - 2)); it != args.end())
                    return grow(use, sizeOf(*it)) ? *it : json();
            return text(s, args, use);
        }
        if (body.is_array()) {
            json out = json::array();
            for (const json& element : body) out.push_back(substitute(element, args, use));
            return out;
        }
        if (!body.is_object()) return body;
        json out = json::object();
        for (auto it = body.begin(); it != body.end(); ++it) {
            // Keys are filled in as text, so a parameter used as a key must be a string, a number
            // or a boolean. When two keys become equal, the later value replaces the earlier one
            // and the error is reported.
            const std::string key = text(it.key(), args, use);
            if (out.contains(key)) fail(use, "two keys of the body become " + named(key));
            out[key] = substitute(*it, args, use);
        }
        return out;
    }

    std::string text(const std::string& s, const json& args, const json& use) {
        std::string out;
        std::size_t from = 0;
        for (std::size_t open = s.find('{'); open != std::string::npos; open = s.find('{', from)) {
            const std::size_t close = s.find('}', open);
            if (close == std::string::npos) break;
            const auto arg = args.find(s.substr(open + 1, close - open - 1));
            // Not a parameter: the brace is kept as text and the search goes on right after it, so
            // in "{x{y}" the inner "{y}" is still found.
            if (arg == args.end()) {
                out += s.substr(from, open + 1 - from);
                from = open + 1;
                continue;
            }
            out += s.substr(from, open - from);
            if (arg->is_string())
                out += arg->get<std::string>();
            else if (arg->is_number() || arg->is_boolean())
                out += arg->dump();
            else
                fail(use, "parameter " + named(arg.key()) +
                              " is not text or a number, so it can only stand alone");
            from = close + 1;
        }
        return out + s.substr(from);
    }

    const std::map<std::string, SceneTemplates::Template>& templates_;
    const std::string& file_;
    std::vector<std::string>& errors_;
    std::vector<std::string> chain_;  // the templates being expanded, outermost first
    JsonPath path_;
    std::size_t expanded_ = 0;
    bool tooLarge_ = false;
};

}  // namespace

// Handles each template by itself: a faulty one is reported and left out, and the rest are still
// registered.
void SceneTemplates::add(const std::string& file, const json& templates, std::vector<std::string>& errors) {
    if (!templates.is_object()) {
        errors.push_back(file + ": templates: expected an object of template name to template");
        return;
    }
    for (auto it = templates.begin(); it != templates.end(); ++it) {
        const std::string where = file + ": template " + named(it.key()) + ": ";
        const json& t = *it;
        if (!t.is_object() || !t.contains("body")) {
            errors.push_back(where + "expected an object with a body");
            continue;
        }
        bool ok = true;
        for (auto f = t.begin(); f != t.end(); ++f)
            if (f.key() != "params" && f.key() != "body" && f.key() != "note") {
                errors.push_back(where + f.key() + ": unknown field");
                ok = false;
            }
        json params = t.value("params", json::object());
        if (!params.is_object()) {
            errors.push_back(where + "params: expected an object of parameter to default (null: none)");
            ok = false;
        } else {
            // text ends a name at the first '}', and instances takes an empty name to mean no
            // "each", so such names could not be told apart in use.
            for (auto p = params.begin(); p != params.end(); ++p)
                if (p.key().empty() || p.key().find_first_of("{}") != std::string::npos) {
                    errors.push_back(where + "params: " + named(p.key()) + " cannot name a parameter");
                    ok = false;
                }
        }
        if (auto note = t.find("note"); note != t.end() && !note->is_string()) {
            errors.push_back(where + "note: expected a string");
            ok = false;
        }
        // The first definition stays. This comes before the test of ok, so a clash is reported
        // even for a template with other errors.
        if (auto existing = templates_.find(it.key()); existing != templates_.end()) {
            errors.push_back(file + ": template " + named(it.key()) + " is already defined in " +
                             existing->second.file);
            continue;
        }
        if (!ok) continue;
        // The body is counted once here, so a use can be charged without walking it again.
        templates_.emplace(it.key(), Template{file, std::make_shared<const json>(std::move(params)),
                                              std::make_shared<const json>(t["body"]), sizeOf(t["body"])});
    }
}

void SceneTemplates::expand(const std::string& file, json& document, std::vector<std::string>& errors) const {
    if (!document.is_object()) return;
    // One Expander serves the members and the includes, so they share one size bound.
    Expander expander(templates_, file, errors);
    for (auto it = document.begin(); it != document.end(); ++it) {
        // Template bodies still hold unfilled parameters, so they must not be expanded in place.
        // "include" is handled below because its results go into "symbols", not back into its own
        // list.
        if (it.key() == "templates" || it.key() == "include") continue;
        expander.path().emplace_back(it.key());
        expander.value(*it);
        expander.path().pop_back();
    }
    auto include = document.find("include");
    if (include == document.end()) return;
    if (!include->is_array()) {
        errors.push_back(file + ": include: expected a list of uses of templates");
        return;
    }
    json brought = json::array();
    expander.path().emplace_back("include");
    for (std::size_t i = 0; i < include->size(); ++i) {
        const json& use = (*include)[i];
        expander.path().emplace_back(i);
        // Collected per include, since "each" or an array body can make one use bring several
        // objects of symbols.
        json one = json::array();
        if (!isUse(use))
            errors.push_back(file + ": include[" + std::to_string(i) + "]: expected a use of a template");
        else
            expander.splice(use, one);
        for (json& symbols : one) {
            if (!symbols.is_object()) {
                expander.fail(use, "expected the template to give an object of symbol name to symbol");
                continue;
            }
            brought.push_back({{"from", i}, {"symbols", std::move(symbols)}});
        }
        expander.path().pop_back();
    }
    // This adds a null member when the file has no symbols. The include iterator stays valid,
    // because nlohmann::json keeps an object's members in a std::map by default.
    json& own = document["symbols"];
    if (own.is_null()) own = json::object();
    if (!own.is_object()) return;                  // the reader reports it
    std::map<std::string, std::string> broughtBy;  // symbol -> the include that gave it
    for (const json& b : brought) {
        const std::size_t i = b["from"].get<std::size_t>();
        const std::string from = "include[" + std::to_string(i) + "] (template " +
                                 named((*include)[i]["template"].get<std::string>()) + ")";
        for (auto s = b["symbols"].begin(); s != b["symbols"].end(); ++s) {
            // The first to claim a name keeps it, and the file's own symbols are there before any
            // include. A name that broughtBy lacks therefore came from the file itself.
            if (own.contains(s.key())) {
                auto earlier = broughtBy.find(s.key());
                errors.push_back(
                    file + ": symbol " + named(s.key()) + " is defined by " + from + " and " +
                    (earlier == broughtBy.end() ? "in the file's symbols" : "by " + earlier->second));
                continue;
            }
            own[s.key()] = *s;
            broughtBy.emplace(s.key(), from);
        }
    }
}

}  // namespace engine
