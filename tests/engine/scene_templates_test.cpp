// Templates in scene files: a use loads to the very symbols its expansion written out by hand loads to,
// and every mistake in a template or a use is an error naming the file and the place. Also keys written
// twice in one file, which the JSON reader alone would let pass with the last one winning.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "tests/support/scene_dump.h"

namespace engine {
namespace {

// Keyed by symbol name, so two libraries compare equal whatever order their symbols were added in,
// and a failed comparison prints the name next to the dump that differs.
std::map<std::string, std::string> dumped(const SceneLibrary& lib) {
    std::map<std::string, std::string> out;
    for (const auto& [name, symbol] : lib.symbols()) out.emplace(name, scene_dump::dump(symbol));
    return out;
}

// A plain substring search over the whole list: a case passes when one error holds the text, even
// if the load reported others before it. An empty list gives false, so a load that wrongly
// succeeds fails the case.
bool mentions(const std::vector<std::string>& errors, const std::string& what) {
    for (const auto& e : errors)
        if (e.find(what) != std::string::npos) return true;
    return false;
}

// Each case fills two libraries, one from the furniture templates plus a use, the other from the
// same scene written out without templates. Both are validated and laid out before their dumps are
// compared.
TEST(SceneTemplates, AUseLoadsToWhatItsExpansionWrittenOutLoadsTo) {
    // A parameter whose value is null has to be given by the use; another value is its default, as
    // 50 is for y. A string that is nothing but "{y}" takes the argument itself, so y stays a
    // number, while "{L}Slot" is built as text, in keys as well as in values. The body of "bar"
    // uses "slots" in turn: with L as L5 it passes S as L5Slot.
    const std::string furniture = R"({"templates": {
        "slots": {"params": {"S": null, "y": 50}, "body": [
            {"name": "pos1", "symbol": "{S}", "x": 54, "y": "{y}"},
            {"name": "pos2", "symbol": "{S}", "x": 162, "y": "{y}"}]},
        "back": {"params": {"L": null, "f": null},
                 "body": {"name": "back", "symbol": "{L}Back", "frames": "{f}", "x": 1040, "y": 580}},
        "kit": {"params": {"L": null, "colour": "#55556a"}, "body": {
            "{L}Slot": {"look": {"color": "{colour}", "width": 96, "height": 96, "caption": "slot of {L}"}},
            "{L}Back": {"look": {"width": 140, "height": 60, "caption": "Back"}}}},
        "bar": {"params": {"L": null}, "body": {"look": {"width": 540, "height": 100},
            "children": [{"template": "slots", "with": {"S": "{L}Slot"}}]}}}})";
    struct Case {
        const char* what;
        std::string used, written;
    };
    // The pairs cover the places a use may stand: among a list's elements, repeated by 'each', in
    // 'include' and as a whole symbol. In the third pair "bar" passes no y to "slots", so both
    // written placements have y 50, the default; the first pair passes 7 and overrides it.
    const std::vector<Case> cases = {
        {"a list's template spliced among the list's own elements, defaults and arguments put in",
         R"({"symbols": {"Bar": {"children": [{"name": "a", "symbol": "S"},
             {"template": "slots", "with": {"S": "S", "y": 7}}, {"name": "b", "symbol": "S"}]}, "S": {}}})",
         R"({"symbols": {"Bar": {"children": [{"name": "a", "symbol": "S"},
             {"name": "pos1", "symbol": "S", "x": 54, "y": 7}, {"name": "pos2", "symbol": "S", "x": 162, "y": 7},
             {"name": "b", "symbol": "S"}]}, "S": {}}})"},
        {"one placement per value of 'each'",
         R"({"symbols": {"Room": {"frames": 4, "children": [
             {"template": "back", "with": {"L": "R"}, "each": {"f": [2, 4]}}]}, "RBack": {}}})",
         R"({"symbols": {"Room": {"frames": 4, "children": [
             {"name": "back", "symbol": "RBack", "frames": 2, "x": 1040, "y": 580},
             {"name": "back", "symbol": "RBack", "frames": 4, "x": 1040, "y": 580}]}, "RBack": {}}})"},
        {"symbols brought by an include, names and text built from arguments",
         R"({"include": [{"template": "kit", "with": {"L": "L5", "colour": "#50506a"}}],
             "symbols": {"L5Bar": {"template": "bar", "with": {"L": "L5"}}}})",
         R"({"symbols": {
             "L5Slot": {"look": {"color": "#50506a", "width": 96, "height": 96, "caption": "slot of L5"}},
             "L5Back": {"look": {"width": 140, "height": 60, "caption": "Back"}},
             "L5Bar": {"look": {"width": 540, "height": 100}, "children": [
                 {"name": "pos1", "symbol": "L5Slot", "x": 54, "y": 50},
                 {"name": "pos2", "symbol": "L5Slot", "x": 162, "y": 50}]}}})"},
    };
    for (const Case& c : cases) {
        // New libraries for every case, since the cases share symbol names and a name already in
        // the library would be refused as defined twice.
        SceneLibrary used, written;
        std::vector<std::string> errors;
        // The furniture goes in first because a file parsed on its own can only use templates its
        // library already holds. The used and the written scene both load under the name
        // room.json, so the file name cannot make them differ.
        LoadResult a = parseSceneFile("furniture.json", furniture, used);
        LoadResult b = parseSceneFile("room.json", c.used, used);
        LoadResult w = parseSceneFile("room.json", c.written, written);
        // The message picks the errors of the first load that failed. It is only evaluated when
        // the assertion fails, so front() is not called on an empty list: if a and b are fine, it
        // must be w that has errors.
        ASSERT_TRUE(a.ok() && b.ok() && w.ok())
            << c.what << ": " << (a.ok() ? b.ok() ? w.errors.front() : b.errors.front() : a.errors.front());
        // Both calls append to the one vector, so a single check afterwards covers both libraries.
        used.validate(errors);
        written.validate(errors);
        ASSERT_TRUE(errors.empty()) << c.what << ": " << errors.front();
        // Some placements, such as "a" and "b" in the first case, have no position until layout
        // gives them one. Laying out both sides first lets the comparison cover those positions
        // too, which depend on the order and size of the siblings.
        used.layout();
        written.layout();
        EXPECT_EQ(dumped(used), dumped(written)) << c.what;
        // The furniture file defines templates and no symbols, so whichever symbol comes first was
        // made by the room file, even where its body came from "kit". Each case defines at least
        // one symbol, so begin() can be dereferenced.
        EXPECT_EQ(used.find(used.symbols().begin()->first)->file, "room.json")
            << "brought symbols are the user's";
    }
}

// The file names sort the user before the template's owner. A loader that expanded each file as it
// read it in that order would meet "kit" while it was still unknown; templates therefore have to
// be gathered from the whole directory before uses are expanded.
TEST(SceneTemplates, AFileMayUseATemplateOfAFileReadAfterIt) {
    const std::string dir = ::testing::TempDir() + "templates_order";
    std::filesystem::create_directories(dir);
    // The stream is a temporary, destroyed at the end of the statement, which flushes and closes
    // the file before loadSceneDirectory opens it.
    std::ofstream(dir + "/a_room.json") << R"({"include": [{"template": "kit", "with": {"L": "R"}}]})";
    std::ofstream(dir + "/z_furniture.json") << R"({"templates": {"kit": {"params": {"L": null},
        "body": {"{L}Slot": {"look": {"width": 96, "height": 96}}}}}})";
    SceneLibrary lib;
    LoadResult r = loadSceneDirectory(dir, lib);
    ASSERT_TRUE(r.ok()) << r.errors.front();
    // Asserted rather than expected because the next line dereferences the result.
    ASSERT_NE(lib.find("RSlot"), nullptr);
    EXPECT_EQ(lib.find("RSlot")->file, dir + "/a_room.json");
}

TEST(SceneTemplates, MistakesInTemplatesAndUsesNameTheFileAndThePlace) {
    // Several of these templates can only go wrong in use, and this file itself must load without
    // error. "loop" and "loop2" name each other, which is reported once a use expands them; "keys"
    // is fine until a and b get the same value.
    const std::string furniture = R"({"templates": {
        "one": {"params": {"L": null}, "body": {"name": "x", "symbol": "{L}"}},
        "loop": {"body": [{"template": "loop2"}]}, "loop2": {"body": [{"template": "loop"}]},
        "keys": {"params": {"a": null, "b": null}, "body": {"{a}": 1, "{b}": 2}},
        "list": {"params": {"v": null}, "body": "caption {v}"},
        "many": {"params": {"x": null}, "body": ["{x}", "{x}", "{x}", "{x}", "{x}", "{x}", "{x}", "{x}"]},
        "kit": {"body": {"A": {}}}}})";
    // A list of 20000 ones, used as an argument. "many" repeats it 8 times, so one use gives about
    // 160000 values. Six uses would stay at 960000, under the limit of 1000000; the case for that
    // limit has seven, about 1120000. The limit therefore counts the uses of a file together and
    // not one by one.
    std::string big = "[";
    for (int i = 0; i < 20000; ++i) big += std::string(i ? "," : "") + "1";
    big += "]";
    struct Case {
        // A std::string and not a literal, because some cases splice the big list into their text.
        std::string json;
        // Part of the expected message. An unknown name given in 'each' is reported under "with:",
        // since each value of 'each' is put in as one more argument.
        const char* mentions;
    } cases[] = {
        {R"({"symbols": {"A": {"children": [{"template": "nope"}]}}})",
         "room.json: symbol 'A': children[0]: template 'nope': unknown template"},
        {R"({"symbols": {"A": {"children": [{"template": "one"}]}}})",
         "template 'one': with: parameter 'L' missing"},
        {R"({"symbols": {"A": {"children": [{"template": "one", "with": {"L": "B", "M": 1}}]}}})",
         "with: 'M' is not a parameter of the template"},
        {R"({"symbols": {"A": {"children": [{"template": "one", "with": {"L": "B"}, "also": 1}]}}})",
         "also: unknown field"},
        {R"({"symbols": {"A": {"children": [{"template": "loop"}]}}})", "uses itself (loop > loop2 > loop)"},
        {R"({"symbols": {"A": {"template": "one", "with": {"L": "B"}, "each": {"x": [1]}}}})",
         "symbol 'A': template 'one': each: repeats a use in a list only"},
        {R"({"symbols": {"A": {"children": [{"template": "one", "each": {"L": [1, 2]}, "with": {"L": 3}}]}}})",
         "each: parameter 'L' is also given in 'with'"},
        {R"({"symbols": {"A": {"template": "keys", "with": {"a": "k", "b": "k"}}}})",
         "two keys of the body become 'k'"},
        {R"({"symbols": {"A": {"look": {"caption": {"template": "list", "with": {"v": [1]}}}}}})",
         "parameter 'v' is not text or a number"},
        {R"({"symbols": {"A": {"children": [{"template": "many", "with": {"x": )" + big + R"(},
             "each": {"y": [1, 2, 3, 4, 5, 6, 7]}}]}}})",
         "with: 'y' is not a parameter"},
        {R"({"symbols": {"A": {"children": [{"template": "many", "with": {"x": )" + big + R"(}},
             {"template": "many", "with": {"x": )" +
             big + R"(}}, {"template": "many", "with": {"x": )" + big +
             R"(}}, {"template": "many", "with": {"x": )" + big +
             R"(}}, {"template": "many", "with": {"x": )" + big +
             R"(}}, {"template": "many", "with": {"x": )" + big +
             R"(}}, {"template": "many", "with": {"x": )" + big + R"(}}]}}})",
         "the uses expand to more than 1000000 values"},
        {R"({"include": [{"template": "kit"}], "symbols": {"A": {}}})",
         "symbol 'A' is defined by include[0] (template 'kit') and in the file's symbols"},
        {R"({"include": [{"template": "kit"}, {"template": "kit"}]})",
         "is defined by include[1] (template 'kit') and by include[0] (template 'kit')"},
        {R"({"include": [{"template": "list", "with": {"v": 1}}]})",
         "expected the template to give an object"},
        {R"({"templates": {"one": {"body": 1}}})",
         "room.json: template 'one' is already defined in furniture.json"},
        {R"({"templates": {"t": {"params": {"{a}": null}, "body": 1}}})",
         "params: '{a}' cannot name a parameter"},
        {R"({"templates": {"t": {"params": [], "body": 1}}})", "template 't': params: expected an object"},
        {R"({"templates": {"t": {"params": {}}}})", "template 't': expected an object with a body"},
    };
    for (const Case& c : cases) {
        SceneLibrary lib;
        // Loaded anew for each case, so that nothing a faulty file left behind can reach the next
        // one. The case that defines "one" again depends on this file having been read first.
        ASSERT_TRUE(parseSceneFile("furniture.json", furniture, lib).ok());
        LoadResult r = parseSceneFile("room.json", c.json, lib);
        EXPECT_TRUE(mentions(r.errors, c.mentions))
            << "expected \"" << c.mentions << "\" in: " << (r.errors.empty() ? "no error" : r.errors.front());
    }
}

TEST(SceneLoader, AKeyDefinedTwiceInOneFileIsAnErrorNamingBothLines) {
    struct Case {
        const char* json;
        const char* mentions;
    } cases[] = {
        {"{\"symbols\": {\n\"A\": {},\n\"B\": {},\n\"A\": {\"frames\": 2}}}",
         "one.json: symbol 'A' is defined on line 2 and again on line 4"},
        {"{\"symbols\": {\"A\": {\"look\": {\"caption\": \"x\",\n \"caption\": \"y\"}}}}",
         "one.json: symbol 'A': look: field 'caption' is defined on line 1 and again on line 2"},
        {"{\"symbols\": {\"A\": {\"children\": [{}, {\"name\": \"a\", \"x\": 1, \"x\": 2}]}}}",
         "symbol 'A': children[1]: field 'x' is defined on line 1 and again on line 1"},
        {"{\"stage\": {}, \"stage\": {}}", "one.json: field 'stage' is defined on line 1"},
        {"{\"templates\": {\"t\": {\"body\": 1}, \"t\": {\"body\": 2}}}",
         "template 't' is defined on line 1"},
        {"{\"symbols\": {\"A\\u0042\": {}, \"AB\": {}}}", "symbol 'AB' is defined on line 1 and again"},
    };
    for (const Case& c : cases) {
        SceneLibrary lib;
        LoadResult r = parseSceneFile("one.json", c.json, lib);
        EXPECT_TRUE(mentions(r.errors, c.mentions))
            << "expected \"" << c.mentions << "\" in: " << (r.errors.empty() ? "no error" : r.errors.front());
    }
    SceneLibrary lib;
    // Balanced brackets, so the text is valid JSON and only its depth of 200, twice the limit, can
    // be the reason to refuse it.
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    EXPECT_TRUE(mentions(parseSceneFile("deep.json", deep, lib).errors,
                         "deep.json: nests values more than 100 deep"));
    // Both labels are called "a" but sit in different symbols, so the record of keys already seen
    // must belong to one object and not to the file.
    EXPECT_TRUE(parseSceneFile("fine.json",
                               R"({"symbols": {"A": {"labels": {"a": 1}}, "B": {"labels": {"a": 1}}}})", lib)
                    .ok())
        << "the same key in two objects is no duplicate";
}

}  // namespace
}  // namespace engine
