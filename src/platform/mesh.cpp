/*
 * Turns shape parts into transformed outlines, and polygons into index triples that fill them. A
 * caller takes the points from outlineOf first, then passes them to triangulate, which appends
 * indices offset by `base` so that several outlines can share one vertex array. Neither function
 * keeps any state between calls.
 */
#include "platform/mesh.h"

#include <algorithm>
#include <cmath>

namespace qm::platform {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

// Triangles of a simple polygon by ear clipping; a polygon that defeats it falls back to a fan.
void triangulate(const std::vector<SDL_FPoint>& p, int base, std::vector<int>& out) {
    int n = static_cast<int>(p.size());
    if (n < 3)
        return;
    // Twice the signed area. Only its sign matters: it makes `cross` positive at convex corners
    // whichever way the outline winds.
    double area = 0;
    for (int i = 0, j = n - 1; i < n; j = i++)
        area += double(p[j].x) * p[i].y - double(p[i].x) * p[j].y;
    double orient = area >= 0 ? 1 : -1;
    auto cross = [&](int a, int b, int c) {
        return ((double(p[b].x) - p[a].x) * (double(p[c].y) - p[a].y) -
                (double(p[b].y) - p[a].y) * (double(p[c].x) - p[a].x)) *
               orient;
    };
    std::vector<int> v(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        v[static_cast<std::size_t>(i)] = i;
    while (v.size() > 3) {
        bool clipped = false;
        for (std::size_t i = 0; i < v.size(); ++i) {
            int a = v[(i + v.size() - 1) % v.size()], b = v[i], c = v[(i + 1) % v.size()];
            // Reflex corners and points on a straight line are not ears.
            if (cross(a, b, c) <= 0)
                continue;
            bool inside = false;
            for (int q : v) {
                if (q == a || q == b || q == c)
                    continue;
                // A point on the triangle's edge counts as inside too, so it blocks the ear.
                if (cross(a, b, q) >= 0 && cross(b, c, q) >= 0 && cross(c, a, q) >= 0) {
                    inside = true;
                    break;
                }
            }
            if (inside)
                continue;
            out.insert(out.end(), {base + a, base + b, base + c});
            v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            // The scan starts again because the erase shifted the corners; each round removes one,
            // so the loop ends.
            break;
        }
        if (!clipped)
            break;
    }
    // Gives the last triangle when three corners are left, or fans whatever remains when no ear
    // was found. Triangles already clipped stay in `out`.
    for (std::size_t i = 1; i + 1 < v.size(); ++i)
        out.insert(out.end(), {base + v[0], base + v[i], base + v[i + 1]});
}

// A shape part as a closed outline in the coordinates of `m`.
std::vector<SDL_FPoint> outlineOf(const rt::ShapePart& part, const rt::Matrix& m) {
    std::vector<SDL_FPoint> out;
    auto put = [&](rt::Point q) {
        rt::Point s = m.apply(q);
        out.push_back({static_cast<float>(s.x), static_cast<float>(s.y)});
    };
    using K = rt::ShapePart::Kind;
    if (part.kind == K::rect && part.points.size() >= 2) {
        rt::Point o = part.points[0], z = part.points[1];
        // For a rect the second point is its size, not its far corner.
        put(o), put({o.x + z.x, o.y}), put({o.x + z.x, o.y + z.y}), put({o.x, o.y + z.y});
    } else if (part.kind == K::ellipse && part.points.size() >= 2) {
        rt::Point c = part.points[0], r = part.points[1];
        double onScreen = std::max(r.x, r.y) * std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
        // More points for a larger ellipse: a radius of 30 pixels gives 30 / 1.5 + 12 = 32.
        int n = std::clamp(static_cast<int>(onScreen / 1.5) + 12, 16, 160);
        for (int i = 0; i < n; ++i) {
            double t = 2 * kPi * i / n;
            put({c.x + r.x * std::cos(t), c.y + r.y * std::sin(t)});
        }
    } else if (part.kind == K::polygon) {
        for (auto& q : part.points)
            put(q);
    }
    return out;
}

}  // namespace qm::platform
