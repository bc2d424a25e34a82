#pragma once
// Plain geometry of the display list: points, boxes, affine matrices and colour transforms.

#include <algorithm>
#include <cmath>
#include <optional>

namespace qm::rt {

struct Point {
    double x = 0;
    double y = 0;
};

// An axis-aligned box. An empty box (zero width or height) overlaps nothing.
struct Rect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    bool empty() const { return !(w > 0) || !(h > 0); }
    bool contains(Point p) const { return !empty() && p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    bool overlaps(const Rect& o) const {
        return !empty() && !o.empty() && x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
    // The smallest box holding both; an empty box adds nothing.
    Rect united(const Rect& o) const {
        if (empty())
            return o;
        if (o.empty())
            return *this;
        double x0 = std::min(x, o.x), y0 = std::min(y, o.y);
        double x1 = std::max(x + w, o.x + o.w), y1 = std::max(y + h, o.y + o.h);
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

// Maps (x, y) to (a*x + c*y + tx, b*x + d*y + ty), the usual 2D affine layout.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // this after other: first other, then this.
    Matrix operator*(const Matrix& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }

    // None when the matrix flattens the plane (a zero scale), which no point can be mapped back through.
    std::optional<Matrix> inverse() const {
        double det = a * d - b * c;
        if (std::abs(det) < 1e-12)
            return std::nullopt;
        return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }

    // The box that holds the transformed corners of r.
    Rect mapRect(const Rect& r) const {
        Point p[4] = {apply({r.x, r.y}), apply({r.x + r.w, r.y}), apply({r.x, r.y + r.h}),
                      apply({r.x + r.w, r.y + r.h})};
        double x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (auto& q : p) {
            x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }

    // Built from the display properties: scale, then rotate (degrees, clockwise on screen), then move.
    static Matrix fromProps(double x, double y, double scaleX, double scaleY, double rotationDeg) {
        double r = rotationDeg * M_PI / 180.0;
        double cs = 1, sn = r;  // the sine and cosine of a zero angle (either sign) are exact
        if (r != 0)
            cs = std::cos(r), sn = std::sin(r);
        return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
    }
};

// Each channel becomes channel * multiplier + offset; offsets are in 0..255 units.
struct ColorTransform {
    double rm = 1, gm = 1, bm = 1, am = 1;
    double ro = 0, go = 0, bo = 0, ao = 0;

    bool identity() const {
        return rm == 1 && gm == 1 && bm == 1 && am == 1 && ro == 0 && go == 0 && bo == 0 && ao == 0;
    }

    // this applied after inner.
    ColorTransform operator*(const ColorTransform& in) const {
        return {rm * in.rm,      gm * in.gm,      bm * in.bm,      am * in.am,
                ro + rm * in.ro, go + gm * in.go, bo + bm * in.bo, ao + am * in.ao};
    }

    // A tint of colour 0xRRGGBB at a strength 0..1: c * (1 - s) + tint * s. Strength 0 is the identity.
    static ColorTransform tint(unsigned rgb, double strength) {
        double k = 1 - strength;
        return {k, k, k, 1, ((rgb >> 16) & 255) * strength, ((rgb >> 8) & 255) * strength, (rgb & 255) * strength, 0};
    }
};

}  // namespace qm::rt
