// The scene data: every symbol the art defines (frames, labels, placed children, placeholder look), as
// loaded from the JSON files under scenes/. See docs/scene-format.md.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Shape { None, Rect, Ellipse };

// How a symbol is drawn by the placeholder renderer; the rectangle is also the clip's own hit area.
struct Look {
    Shape shape = Shape::None;
    std::uint32_t color = 0x808080;  // 0xRRGGBB
    double width = 0;
    double height = 0;
    double originX = 0;  // where the rectangle's top-left lies in the clip's own coordinates
    double originY = 0;
    std::string caption;                  // shown on every frame without a caption of its own
    std::map<int, std::string> captions;  // frame -> caption
    bool textField = false;               // the clip carries a text field the code sets and reads
    std::string text;                     // its initial text
    double fontSize = 16;
    std::uint32_t textColor = 0xFFFFFF;

    bool hasArea() const { return width > 0 && height > 0; }
    const std::string& captionAt(int frame) const;
};

struct Placement {
    std::string name;    // instance name
    std::string symbol;  // symbol to create
    int firstFrame = 1;  // the span of the parent's frames on which the child exists
    int lastFrame = 1;
    std::optional<double> x, y;           // absent: laid out automatically
    std::optional<double> width, height;  // override of the symbol's look size
    double scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    std::optional<bool> mouseEnabled;  // default: true, false for pure text fields
    std::optional<int> startFrame;     // go to this frame right after creation
    std::string note;
    bool spans(int frame) const { return frame >= firstFrame && frame <= lastFrame; }
};

struct Symbol {
    std::string name;
    std::string file;  // scene file it came from, for messages
    int frames = 1;
    std::map<std::string, int> labels;
    bool autoplay = true;  // a symbol of several frames plays from creation unless told otherwise
    Look look;
    std::vector<Placement> children;  // bottom to top
    std::string note;

    std::optional<int> frameOf(const std::string& label) const;
    std::string labelAt(
        int frame) const;  // the label of the frame or of the nearest labelled frame before it
};

struct StageSettings {
    double width = 1200;
    double height = 700;
    int frameRate = 24;
    std::uint32_t color = 0x202028;
};

class SceneLibrary {
  public:
    const Symbol* find(const std::string& name) const;
    // Here first, then in each of `bases`.
    const Symbol* find(const std::string& name, const std::vector<const SceneLibrary*>& bases) const;
    const std::map<std::string, Symbol>& symbols() const { return symbols_; }
    const StageSettings& stage() const { return stage_; }
    // Whether a dotted path of instance names ("optionsPanel.sound") leads to a placement below `from`,
    // its first name placed on `frame` (any frame when none), the rest on any frame of their parents.
    bool hasPath(const Symbol& from, std::string_view path, std::optional<int> frame = std::nullopt) const;

    // Adds every symbol of a parsed file; errors (name clashes, bad fields) are appended to `errors`.
    void add(std::map<std::string, Symbol> symbols, std::vector<std::string>& errors);
    void setStage(StageSettings s) { stage_ = s; }

    // Cross-checks after all files are in: every placed symbol exists (here or in one of `bases`), spans and
    // start frames are in range, label frames are in range.
    void validate(std::vector<std::string>& errors, const std::vector<const SceneLibrary*>& bases = {}) const;
    // Gives a position to every placement without one: a grid inside the parent's look, clear of the
    // siblings that share a frame with it, so no two pressable siblings overlap.
    void layout(const std::vector<const SceneLibrary*>& bases = {});

  private:
    std::map<std::string, Symbol> symbols_;
    StageSettings stage_;
};

struct LoadResult {
    std::vector<std::string> errors;
    bool ok() const { return errors.empty(); }
};

// Parses one scene file's text; `file` names it in messages.
LoadResult parseSceneFile(const std::string& file, const std::string& text, SceneLibrary& library);
// Loads every *.json file of a directory (sorted by name), then validates the whole library and lays out
// placements without positions.
LoadResult loadSceneDirectory(const std::string& directory, SceneLibrary& library);
// Loads the given files in order, then validates and lays out as above.
LoadResult loadSceneFiles(const std::vector<std::string>& files, SceneLibrary& library);

}  // namespace engine
