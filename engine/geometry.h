// Plain 2D geometry shared by the display tree: points, rectangles and affine transforms.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

struct Rect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    double right() const { return left + width; }
    double bottom() const { return top + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    // Half-open: with left 0 and width 10, x = 0 is inside and x = 10 is not, so two abutting
    // rectangles never share a point. An empty rectangle contains nothing.
    bool contains(Point p) const { return p.x >= left && p.x < right() && p.y >= top && p.y < bottom(); }
    // Strict comparisons, so rectangles that only touch along an edge do not intersect.
    bool intersects(const Rect& o) const {
        return !empty() && !o.empty() && left < o.right() && o.left < right() && top < o.bottom() &&
               o.top < bottom();
    }
    // An empty rectangle adds nothing, not even its position, so a union can start from Rect{}.
    // {0,0,10,10} with {20,5,10,10} gives {0,0,30,15}.
    Rect united(const Rect& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        double l = std::min(left, o.left), t = std::min(top, o.top);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    Point centre() const { return {left + width / 2, top + height / 2}; }
    bool operator==(const Rect&) const = default;
};

// Row-major 2x3 affine matrix: [a c tx; b d ty].
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    bool operator==(const Transform&) const = default;

    // Translation, then clockwise rotation in degrees (y points down), then scale: the clip's own placement.
    static Transform of(double x, double y, double scaleX, double scaleY, double rotationDeg) {
        // Leaves b and c exactly zero, which Runtime::hitIn tests for to take its cheaper path.
        if (rotationDeg == 0) return {scaleX, 0, 0, scaleY, x, y};
        double r = rotationDeg * 3.14159265358979323846 / 180.0;
        double cs = std::cos(r), sn = std::sin(r);
        // Scales 2 and 3 at 90 degrees give about a=0, b=2, c=-3, d=0: the point (1,0) lands at
        // (0,2), straight down.
        return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Transform then(const Transform& outer) const {  // outer * this
        return {outer.a * a + outer.c * b,
                outer.b * a + outer.d * b,
                outer.a * c + outer.c * d,
                outer.b * c + outer.d * d,
                outer.a * tx + outer.c * ty + outer.tx,
                outer.b * tx + outer.d * ty + outer.ty};
    }
    bool invertible() const { return std::abs(a * d - b * c) > 1e-12; }
    // Divides by the determinant, so call it only when invertible() holds; a zero scale, for one,
    // fails that.
    Transform inverse() const {
        double det = a * d - b * c;
        Transform i{d / det, -b / det, -c / det, a / det, 0, 0};
        // The offset goes back through the already inverted linear part, so that (tx,ty) maps to
        // the origin.
        i.tx = -(i.a * tx + i.c * ty);
        i.ty = -(i.b * tx + i.d * ty);
        return i;
    }
    // Axis-aligned bounds of a transformed rectangle.
    Rect map(const Rect& r) const {
        // Rotation can make any corner the extreme one, so all four are mapped: a 10x20 rectangle
        // turned 90 degrees gets bounds of about 20x10.
        Point p[4] = {apply({r.left, r.top}), apply({r.right(), r.top}), apply({r.left, r.bottom()}),
                      apply({r.right(), r.bottom()})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (const Point& q : p) {
            l = std::min(l, q.x);
            t = std::min(t, q.y);
            rr = std::max(rr, q.x);
            bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
};

}  // namespace engine
