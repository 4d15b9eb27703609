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

#include "engine/geometry.h"
#include "engine/scene_templates.h"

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
    std::optional<std::uint32_t> textColor;  // absent: whatever reads best on the fill below
    std::optional<Rect> captionBox;          // where the caption is laid, in the clip's own coordinates

    bool hasArea() const { return width > 0 && height > 0; }
    bool hasCaption() const;  // on any frame
    const std::string& captionAt(int frame) const;
    // The height of the band along the top edge of the look where a clip that holds others shows its
    // caption; 0 for a look without any caption.
    double captionBand() const;
    // Where the caption of a clip whose look covers `own` is laid: the given caption box, else the band
    // along the top of a clip that holds others (which the automatic layout keeps clear), else the whole
    // look.
    Rect captionArea(const Rect& own, bool holdsOthers) const;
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
    // It places children, so its caption goes in its look's caption band.
    bool holdsOthers() const { return !children.empty(); }
    std::string labelAt(
        int frame) const;  // the label of the frame or of the nearest labelled frame before it
};

// Where a placement puts the child's look in the parent's coordinates (`child` may be null: a default size).
Rect placedRect(const Placement& p, const Symbol* child, double x, double y);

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
    // The templates of the files read so far, for the files read after them.
    SceneTemplates& templates() { return templates_; }
    // An empty library for one more file read over this one: the same stage and templates.
    SceneLibrary emptyOver() const {
        SceneLibrary over;
        over.stage_ = stage_;
        over.templates_ = templates_;
        return over;
    }

    // Cross-checks after all files are in: every placed symbol exists (here or in one of `bases`), spans and
    // start frames are in range, label frames are in range.
    void validate(std::vector<std::string>& errors, const std::vector<const SceneLibrary*>& bases = {}) const;
    // Gives a position to every placement without one: a grid inside the parent's look, clear of the
    // siblings that share a frame with it, so no two pressable siblings overlap.
    void layout(const std::vector<const SceneLibrary*>& bases = {});

  private:
    std::map<std::string, Symbol> symbols_;
    StageSettings stage_;
    SceneTemplates templates_;
};

struct LoadResult {
    std::vector<std::string> errors;
    bool ok() const { return errors.empty(); }
};

// Parses one scene file's text; `file` names it in messages. It may use the templates of the files read
// into `library` before it, and its own.
LoadResult parseSceneFile(const std::string& file, const std::string& text, SceneLibrary& library);
// The *.json files of a directory, sorted by name; a directory that cannot be listed is an error.
std::vector<std::string> sceneFilesIn(const std::string& directory, std::vector<std::string>& errors);
// Loads every *.json file of a directory (sorted by name), then validates the whole library and lays out
// placements without positions.
LoadResult loadSceneDirectory(const std::string& directory, SceneLibrary& library);
// Loads the given files in order, then validates and lays out as above. The files that define templates
// are read first, so a file may use a template of any file among them.
LoadResult loadSceneFiles(const std::vector<std::string>& files, SceneLibrary& library);

}  // namespace engine
