/*
 * Turns the scene data into a list of problem sentences without drawing anything. A Checker lives
 * for one call: its constructor indexes which symbols place each symbol, since the library lists
 * children under parents and the colour check has to climb the other way. run() then puts each
 * symbol through the text colour check and the caption band check, and both append to one list.
 * The index points into the library, which must stay unchanged meanwhile.
 */
#include "platform/art/scene_check.h"

#include <set>

#include "platform/art/contrast.h"

namespace platform::art {

namespace {

using engine::Symbol;

// "frame 3", "frames 1-4", "frames 1, 3-5".
std::string frameList(const std::vector<int>& frames) {
    std::string out;
    // Each turn takes one run of consecutive numbers: for 1, 3, 4, 5 the first gives "1", the
    // second stretches j to the 5 and gives "3-5". The list must ascend, as it does from both
    // callers, which count frames upwards.
    for (std::size_t i = 0; i < frames.size();) {
        std::size_t j = i;
        while (j + 1 < frames.size() && frames[j + 1] == frames[j] + 1) ++j;
        if (!out.empty()) out += ", ";
        out += std::to_string(frames[i]);
        if (j > i) out += "-" + std::to_string(frames[j]);
        i = j + 1;
    }
    return (frames.size() == 1 ? "frame " : "frames ") + out;
}

// Shared edges count, so a child exactly as large as the strip covers it.
bool covers(const engine::Rect& outer, const engine::Rect& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right() >= inner.right() &&
           outer.bottom() >= inner.bottom();
}

// A placed child that no player sees: no shape, no words, no children, and never pressed.
bool drawsNothing(const engine::Placement& p, const Symbol* child) {
    // An unknown child counts as drawing something, so it can still be reported.
    if (!child || child->look.shape != engine::Shape::None || child->look.hasCaption() ||
        child->look.textField || child->holdsOthers())
        return false;
    return p.mouseEnabled == false;
}

struct Fill {
    Rgb colour;
    std::string where;
};

class Checker {
  public:
    explicit Checker(const engine::SceneLibrary& library) : library_(library) {
        for (const auto& [name, s] : library.symbols())
            for (const engine::Placement& p : s.children) placedIn_[p.symbol].push_back({&s, &p});
    }

    std::vector<std::string> run() {
        for (const auto& [name, s] : library_.symbols()) {
            textColour(s);
            band(s);
        }
        return problems_;
    }

  private:
    struct Use {
        const Symbol* parent;
        const engine::Placement* placement;
    };

    // What a symbol without a shape of its own shows through: its parents' fills, up to the stage.
    // `via` names the parents without a shape passed on the way.
    void fillsUnder(const Symbol& s, const std::string& via, std::set<std::string>& seen,
                    std::vector<Fill>& out) {
        // Climbs from each symbol once, so parents shared by several paths, or a loop of
        // placements, do not repeat.
        if (!seen.insert(s.name).second) return;
        const std::string through = via.empty() ? "" : ", through " + via;
        auto it = placedIn_.find(s.name);
        if (it == placedIn_.end()) {
            out.push_back({library_.stage().color, "the stage" + through});
            return;
        }
        // A parent with a fill ends the climb there; one without passes it on. Text in 'row',
        // which has no fill, inside 'panel', which has one, comes out as "the look of 'panel',
        // through 'row'".
        for (const Use& u : it->second) {
            const engine::Look& look = u.parent->look;
            if (look.shape != engine::Shape::None && look.hasArea())
                out.push_back({look.color, "the look of '" + u.parent->name + "'" + through});
            else
                fillsUnder(*u.parent, (via.empty() ? "" : via + ", ") + "'" + u.parent->name + "'", seen,
                           out);
        }
    }

    void textColour(const Symbol& s) {
        const engine::Look& look = s.look;
        if (!look.textColor) return;
        std::vector<int> frames;
        // Frames count from 1; a text field counts in every frame, with or without a caption.
        for (int f = 1; f <= s.frames; ++f)
            if (look.textField || !look.captionAt(f).empty()) frames.push_back(f);
        if (frames.empty()) return;
        std::vector<Fill> fills;
        if (look.shape != engine::Shape::None && look.hasArea()) {
            fills.push_back({look.color, "its own look"});
        } else {
            std::set<std::string> seen;
            fillsUnder(s, "", seen, fills);
        }
        // One problem per failing colour, however many parents share it; the first one found is
        // named.
        std::set<Rgb> reported;
        for (const Fill& f : fills) {
            const double r = contrastRatio(*look.textColor, f.colour);
            if (r >= kReadableContrast || !reported.insert(f.colour).second) continue;
            problems_.push_back(s.file + ": symbol '" + s.name + "' " + frameList(frames) + ": text colour " +
                                colourName(*look.textColor) + " on " + colourName(f.colour) + " (" + f.where +
                                ") reads " + ratioName(r) + ", below " + ratioName(kReadableContrast));
        }
    }

    void band(const Symbol& s) {
        const engine::Look& look = s.look;
        if (!look.hasCaption() || !look.hasArea() || !s.holdsOthers()) return;
        const engine::Rect own{look.originX, look.originY, look.width, look.height};
        const engine::Rect strip = look.captionArea(own, true);
        for (const engine::Placement& p : s.children) {
            const Symbol* child = library_.find(p.symbol);
            // Without a position, or a width of its own or a child area to take one from, there is
            // no rectangle to test.
            if (!p.x || !p.y || (!p.width && !(child && child->look.hasArea()))) continue;
            const engine::Rect r = engine::placedRect(p, child, *p.x, *p.y);
            // An overlay over the whole caption (a blocker) hides it with everything else, on purpose; a
            // bare hit area draws nothing.
            if (!r.intersects(strip) || covers(r, strip) || drawsNothing(p, child)) continue;
            std::vector<int> frames;
            // Both ends count. A child in frames 2 to 5 under a caption shown in frames 1 to 3 is
            // reported for 2-3.
            for (int f = p.firstFrame; f <= p.lastFrame; ++f)
                if (!look.captionAt(f).empty()) frames.push_back(f);
            if (frames.empty()) continue;
            problems_.push_back(s.file + ": symbol '" + s.name + "' " + frameList(frames) + ": child '" +
                                p.name + "' lies where the caption goes (" +
                                (look.captionBox ? "its caption box" : "the band along the top of its look") +
                                "), covering it");
        }
    }

    const engine::SceneLibrary& library_;
    std::map<std::string, std::vector<Use>> placedIn_;
    std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> checkSceneLooks(const engine::SceneLibrary& library) {
    return Checker(library).run();
}

}  // namespace platform::art
