// Automatic placement of children the scene data leaves without a position, so that every view can be
// played with placeholder art: first fit in reading order, clear of every sibling that shares a frame.
#include <cmath>
#include <vector>

#include "engine/geometry.h"
#include "engine/scene.h"

namespace engine {

namespace {

constexpr double kGap = 12;
constexpr double kStep = 8;
constexpr double kDefaultWidth = 96;
constexpr double kDefaultHeight = 48;

// The box a child covers with its placement point at (x, y). Width and height come from the
// placement, else from the child's look if that has an area, else from the defaults, so an unknown
// symbol still takes up 96 by 48 before scaling.
Rect rectOf(const Placement& p, const Symbol* child, double x, double y) {
    double w = p.width.value_or(child && child->look.hasArea() ? child->look.width : kDefaultWidth);
    double h = p.height.value_or(child && child->look.hasArea() ? child->look.height : kDefaultHeight);
    double ox = child ? child->look.originX : 0, oy = child ? child->look.originY : 0;
    return Transform::of(x, y, p.scaleX, p.scaleY, p.rotation).map({ox, oy, w, h});
}

// How many steps of kStep from `start` stay at or before `end`, at most kMaxSteps.
long stepsWithin(double start, double end) {
    constexpr long kMaxSteps = 4096;
    // Written as a negation so that a NaN also gives 0. For start 12 and end 100 the result is
    // floor(88 / 8) + 1 = 12.
    if (!(end >= start)) return 0;
    const double steps = std::floor((end - start) / kStep) + 1;
    // The limit is applied while the count is still a double, because one too large for a long
    // could not be converted.
    return steps >= kMaxSteps ? kMaxSteps : static_cast<long>(steps);
}

// Both ends count: frames 1 to 5 and 5 to 9 share frame 5.
bool sharesFrame(const Placement& a, const Placement& b) {
    return a.firstFrame <= b.lastFrame && b.firstFrame <= a.lastFrame;
}

}  // namespace

// Goes over each symbol's children twice: those with both coordinates claim their boxes first,
// then the others are fitted around them in list order, each becoming an obstacle for the next.
// Only x and y change, not the looks that sizes come from, so the order of the symbols does not
// affect the result.
void SceneLibrary::layout(const std::vector<const SceneLibrary*>& bases) {
    auto lookup = [&](const std::string& name) { return find(name, bases); };
    for (auto& entry : symbols_) {
        Symbol& parent = entry.second;
        double areaW = parent.look.hasArea() ? parent.look.width : stage_.width;
        double areaH = parent.look.hasArea() ? parent.look.height : stage_.height;
        double areaX = parent.look.hasArea() ? parent.look.originX : 0;
        double areaY = parent.look.hasArea() ? parent.look.originY : 0;
        std::vector<Rect> taken(parent.children.size());
        std::vector<bool> placed(parent.children.size(), false);
        for (std::size_t i = 0; i < parent.children.size(); ++i) {
            const Placement& p = parent.children[i];
            if (p.x && p.y) {
                taken[i] = rectOf(p, lookup(p.symbol), *p.x, *p.y);
                placed[i] = true;
            }
        }
        for (std::size_t i = 0; i < parent.children.size(); ++i) {
            Placement& p = parent.children[i];
            if (placed[i]) continue;
            const Symbol* child = lookup(p.symbol);
            auto clear = [&](const Rect& r) {
                Rect padded{r.left - kGap / 2, r.top - kGap / 2, r.width + kGap, r.height + kGap};
                for (std::size_t j = 0; j < parent.children.size(); ++j)
                    if (placed[j] && j != i && sharesFrame(p, parent.children[j]) &&
                        padded.intersects(taken[j]))
                        return false;
                return true;
            };
            // Measured at (0, 0), the box shows how far its edges lie from the placement point.
            // With its left at -48 and an area starting at 0, fromX is 0 + 12 + 48 = 60, which
            // puts the left edge at 12.
            Rect probe = rectOf(p, child, 0, 0);
            double fromX = p.x.value_or(areaX + kGap - probe.left);
            double fromY = p.y.value_or(areaY + kGap - probe.top);
            // Counted steps, not a coordinate stepped on: the search ends whatever the numbers are.
            const long rows = p.y ? 1 : stepsWithin(fromY + probe.bottom(), areaY + areaH);
            // A coordinate the data gives is the only one tried, and it is kept even where the box
            // leaves the area.
            const long columns = p.x ? 1 : stepsWithin(fromX + probe.right(), areaX + areaW);
            // The fallback when no step is clear or the box does not fit: the child stays at the
            // starting point and may overlap others.
            double x = fromX, y = fromY;
            bool found = false;
            for (long row = 0; !found && row < rows; ++row)
                for (long column = 0; !found && column < columns; ++column) {
                    const double tx = fromX + column * kStep, ty = fromY + row * kStep;
                    if (clear(rectOf(p, child, tx, ty))) {
                        x = tx;
                        y = ty;
                        found = true;
                    }
                }
            p.x = x;
            p.y = y;
            taken[i] = rectOf(p, child, x, y);
            placed[i] = true;
        }
    }
}

}  // namespace engine
