#include "platform/drawlist.h"

#include <algorithm>
#include <cmath>

namespace qm::platform {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Box {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return !(x1 > x0) || !(y1 > y0); }
};

// One axis of an unturned copy: texels [s0, s0 + n) laid from `d0`, `k` target pixels each, mirrored or not.
struct Axis {
    double d0, k;
    int s0, n;
    bool mirrored;

    double at(double texel) const { return mirrored ? d0 + (s0 + n - texel) * k : d0 + (texel - s0) * k; }
    // The texels drawn over target pixels [a, b), whole.
    std::pair<int, int> texelsOver(double a, double b) const {
        double u = std::floor((a - d0) / k), v = std::ceil((b - d0) / k);
        auto lo = static_cast<int>(mirrored ? s0 + n - v : s0 + u);
        auto hi = static_cast<int>(mirrored ? s0 + n - u : s0 + v);
        return {std::clamp(lo, s0, s0 + n), std::clamp(hi, s0, s0 + n)};
    }
};

Axis xAxis(const Draw& d) {
    return {d.dst.x, d.dst.w / d.src.w, d.src.x, d.src.w, (d.flip & SDL_FLIP_HORIZONTAL) != 0};
}
Axis yAxis(const Draw& d) {
    return {d.dst.y, d.dst.h / d.src.h, d.src.y, d.src.h, (d.flip & SDL_FLIP_VERTICAL) != 0};
}

bool unturnedCopy(const Draw& d) {
    return !d.triangles && d.angle == 0 && d.src.w > 0 && d.src.h > 0 && d.dst.w > 0 && d.dst.h > 0;
}

Box boundsOf(const Draw& d, const std::vector<SDL_Vertex>& vertices) {
    Box b{1e30, 1e30, -1e30, -1e30};
    auto take = [&](double x, double y) {
        b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
        b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
    };
    if (d.triangles) {
        for (int i = 0; i < d.vertices; ++i) {
            const SDL_FPoint& p = vertices[d.firstVertex + i].position;
            take(p.x, p.y);
        }
        return b;
    }
    if (d.angle == 0) {
        return {d.dst.x, d.dst.y, d.dst.x + d.dst.w, d.dst.y + d.dst.h};
    }
    // Turned about the centre; either way round, so the box holds it whichever way the renderer turns.
    double cx = d.dst.x + d.centre.x, cy = d.dst.y + d.centre.y;
    double c = std::cos(d.angle * kPi / 180), s = std::sin(d.angle * kPi / 180);
    for (double x : {0.0, double(d.dst.w)}) {
        for (double y : {0.0, double(d.dst.h)}) {
            double px = x - d.centre.x, py = y - d.centre.y;
            take(cx + px * c - py * s, cy + px * s + py * c);
            take(cx + px * c + py * s, cy - px * s + py * c);
        }
    }
    return b;
}

}  // namespace

void DrawList::triangles(Draw d, const SDL_Vertex* v, int vertexCount, const int* idx, int indexCount) {
    d.triangles = true;
    d.opaque = nullptr;
    d.firstVertex = static_cast<int>(vertices_.size()), d.vertices = vertexCount;
    d.firstIndex = static_cast<int>(indices_.size()), d.indices = indexCount;
    vertices_.insert(vertices_.end(), v, v + vertexCount);
    indices_.insert(indices_.end(), idx, idx + indexCount);
    draws_.push_back(d);
}

void DrawList::clear() {
    draws_.clear();
    vertices_.clear();
    indices_.clear();
}

namespace {

// The first and last (exclusive) pixel row or column whose centre lies in [a, b).
std::pair<int, int> pixelsIn(double a, double b) {
    return {static_cast<int>(std::ceil(a - 0.5)), static_cast<int>(std::ceil(b - 0.5))};
}

}  // namespace

void DrawList::hide(int row, int x0, int x1) {
    auto& spans = hidden_[static_cast<std::size_t>(row)];
    // Kept in order and apart: a span that meets or overlaps others takes them in.
    auto it = std::lower_bound(spans.begin(), spans.end(), x0, [](const Span& s, int x) { return s.second < x; });
    auto end = it;
    while (end != spans.end() && end->first <= x1) {
        x0 = std::min(x0, end->first), x1 = std::max(x1, end->second);
        ++end;
    }
    it = spans.erase(it, end);
    spans.insert(it, {x0, x1});
}

std::pair<int, int> DrawList::shown(int row, int x0, int x1) const {
    const auto& spans = hidden_[static_cast<std::size_t>(row)];
    int first = x0, last = x1;
    // The span holding x0 (if any) pushes the first shown column on; the one holding x1 - 1 pulls the last back.
    auto it = std::upper_bound(spans.begin(), spans.end(), first, [](int x, const Span& s) { return x < s.second; });
    if (it != spans.end() && it->first <= first)
        first = it->second;
    if (first >= x1)
        return {0, 0};
    auto back =
        std::upper_bound(spans.begin(), spans.end(), last - 1, [](int x, const Span& s) { return x < s.second; });
    if (back != spans.end() && back->first <= last - 1)
        last = back->first;
    return {first, last};
}

void DrawList::cull(int width, int height) {
    kept_.clear();
    if (width <= 0 || height <= 0)
        return;
    const int rows = (height + kRow - 1) / kRow;
    hidden_.resize(static_cast<std::size_t>(rows));
    for (auto& spans : hidden_)
        spans.clear();
    std::vector<std::vector<Draw>> cut(draws_.size());  // what each draw leaves to draw, bottom first
    struct Band {
        int r0, r1, x0, x1;
    };
    std::vector<Band> bands;
    for (std::size_t i = draws_.size(); i-- > 0;) {
        const Draw& d = draws_[i];
        Box b = boundsOf(d, vertices_);
        if (b.empty())
            continue;
        auto [px0, px1] = pixelsIn(b.x0, b.x1);
        auto [py0, py1] = pixelsIn(b.y0, b.y1);
        px0 = std::max(px0, 0), px1 = std::min(px1, width);
        py0 = std::max(py0, 0), py1 = std::min(py1, height);
        if (px0 >= px1 || py0 >= py1)
            continue;
        // Bands of rows that show something of the draw, a gap of one row closed, with what shows across them.
        bands.clear();
        for (int r = py0 / kRow; r * kRow < py1; ++r) {
            auto [x0, x1] = shown(r, px0, px1);
            if (x0 >= x1)
                continue;
            if (!bands.empty() && bands.back().r1 >= r - 1) {
                Band& last = bands.back();
                last.r1 = r + 1, last.x0 = std::min(last.x0, x0), last.x1 = std::max(last.x1, x1);
            } else {
                bands.push_back({r, r + 1, x0, x1});
            }
        }
        if (bands.empty())
            continue;
        const bool unturned = unturnedCopy(d);
        if (unturned && d.opaque) {
            // What this one hides: the rows wholly inside its opaque blocks, where each lies.
            Axis ax = xAxis(d), ay = yAxis(d);
            for (const PixelRect& o : *d.opaque) {
                int tx0 = std::max(d.src.x, o.x + d.opaqueX), tx1 = std::min(d.src.x + d.src.w, o.x + o.w + d.opaqueX);
                int ty0 = std::max(d.src.y, o.y + d.opaqueY), ty1 = std::min(d.src.y + d.src.h, o.y + o.h + d.opaqueY);
                if (tx0 >= tx1 || ty0 >= ty1)
                    continue;
                double sx0 = ax.at(tx0), sx1 = ax.at(tx1), sy0 = ay.at(ty0), sy1 = ay.at(ty1);
                auto [hx0, hx1] = pixelsIn(std::min(sx0, sx1), std::max(sx0, sx1));
                auto [hy0, hy1] = pixelsIn(std::min(sy0, sy1), std::max(sy0, sy1));
                hx0 = std::max(hx0, 0), hx1 = std::min(hx1, width);
                if (hx0 >= hx1)
                    continue;
                for (int r = std::max(0, (hy0 + kRow - 1) / kRow); r < rows && (r + 1) * kRow <= hy1; ++r)
                    hide(r, hx0, hx1);
            }
        }
        const Band& whole = bands.front();
        bool all =
            bands.size() == 1 && whole.x0 <= px0 && whole.x1 >= px1 && whole.r0 * kRow <= py0 && whole.r1 * kRow >= py1;
        if (!unturned || all) {
            cut[i].push_back(d);
            continue;
        }
        // An unturned copy is cut to whole texels over each band. A cut edge lies on hidden rows or columns, so
        // where two bands' texels meet twice nothing shows.
        Axis ax = xAxis(d), ay = yAxis(d);
        for (const Band& band : bands) {
            auto [sx0, sx1] = ax.texelsOver(band.x0, band.x1);
            auto [sy0, sy1] = ay.texelsOver(band.r0 * kRow, band.r1 * kRow);
            if (sx1 <= sx0 || sy1 <= sy0)
                continue;
            Draw part = d;
            double x0 = ax.at(sx0), x1 = ax.at(sx1), y0 = ay.at(sy0), y1 = ay.at(sy1);
            part.src = {sx0, sy0, sx1 - sx0, sy1 - sy0};
            part.dst = {static_cast<float>(std::min(x0, x1)), static_cast<float>(std::min(y0, y1)),
                        static_cast<float>(std::abs(x1 - x0)), static_cast<float>(std::abs(y1 - y0))};
            cut[i].push_back(part);
        }
    }
    for (auto& parts : cut)
        kept_.insert(kept_.end(), parts.begin(), parts.end());
}

}  // namespace qm::platform
