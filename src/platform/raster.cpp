/*
 * Derives things from pixels on the CPU: a white coverage copy, straight alpha, and blocks of
 * painted or opaque pixels. Both block finders first mark cells with cellsWith, then join them
 * into rectangles with blocksOf. They read only the alpha byte, which unpremultiply keeps, so they
 * give the same blocks before or after it.
 */
#include "platform/raster.h"

#include <algorithm>
#include <vector>

namespace qm::platform {

Raster silhouetteOf(const Raster& r) {
    Raster s;
    s.width = r.width;
    s.height = r.height;
    s.area = r.area;
    s.pixels.resize(r.pixels.size());
    for (std::size_t i = 0; i < r.pixels.size(); ++i) {
        std::uint32_t a = r.pixels[i] >> 24;
        // Premultiplied white equals its alpha in every channel: alpha 0x80 gives 0x80808080.
        s.pixels[i] = a << 24 | a << 16 | a << 8 | a;
    }
    return s;
}

void unpremultiply(Raster& r) {
    for (auto& p : r.pixels) {
        std::uint32_t a = p >> 24;
        // Alpha 0 would divide by zero, and at 255 both forms are the same.
        if (a == 0 || a == 255)
            continue;
        auto ch = [&](int shift) {
            std::uint32_t c = (p >> shift) & 255;
            // Division rounded to nearest: 64 at alpha 128 becomes (16320 + 64) / 128 = 128. The
            // cap stops a channel larger than its alpha from spilling into the next one.
            return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a) << shift;
        };
        p = a << 24 | ch(16) | ch(8) | ch(0);
    }
}

namespace {

// Marks the cells of `cell` pixels a side that hold a pixel for which `pick` is true, looking one pixel past
// their edges: a pixel on a cell's edge marks the cell next to it too.
template <class Pick>
std::vector<char> cellsWith(const Raster& r, int cell, int cols, int rows, Pick pick) {
    std::vector<char> marked(static_cast<std::size_t>(cols) * rows, 0);
    for (int y = 0; y < r.height; ++y) {
        const std::uint32_t* row = r.pixels.data() + static_cast<std::size_t>(y) * r.width;
        for (int x = 0; x < r.width; ++x) {
            if (!pick(row[x]))
                continue;
            int cx = x / cell, cy = y / cell;
            // With cells of 64, x = 63 and x = 64 both mark columns 0 and 1. A pixel in a cell's
            // corner marks up to four cells, the diagonal one included.
            int cx0 = x % cell == 0 && cx > 0 ? cx - 1 : cx, cx1 = x % cell == cell - 1 && cx + 1 < cols ? cx + 1 : cx;
            int cy0 = y % cell == 0 && cy > 0 ? cy - 1 : cy, cy1 = y % cell == cell - 1 && cy + 1 < rows ? cy + 1 : cy;
            for (int j = cy0; j <= cy1; ++j) {
                for (int i = cx0; i <= cx1; ++i)
                    marked[static_cast<std::size_t>(j) * cols + i] = 1;
            }
        }
    }
    return marked;
}

// The cells equal to `want`, as blocks: runs along each row of cells, a run joining one of the same columns
// just above it. `area` is the pixels they hold.
std::vector<PixelRect> blocksOf(const std::vector<char>& marked, char want, const Raster& r, int cell, int cols,
                                int rows, long long& area) {
    std::vector<PixelRect> blocks;
    std::vector<PixelRect> open;  // runs of the row above, by where they start and end
    area = 0;
    for (int cy = 0; cy < rows; ++cy) {
        std::vector<PixelRect> now;
        for (int cx = 0; cx < cols;) {
            if (marked[static_cast<std::size_t>(cy) * cols + cx] != want) {
                ++cx;
                continue;
            }
            int start = cx;
            while (cx < cols && marked[static_cast<std::size_t>(cy) * cols + cx] == want)
                ++cx;
            // The last cell may be partial, so blocks stop at the raster's edge: a width of 100
            // with cells of 64 ends the second column at 100.
            int x0 = start * cell, x1 = std::min(r.width, cx * cell);
            int y0 = cy * cell, y1 = std::min(r.height, (cy + 1) * cell);
            auto above = std::find_if(open.begin(), open.end(), [&](const PixelRect& o) {
                return o.x == x0 && o.w == x1 - x0 && o.y + o.h == y0;
            });
            if (above != open.end()) {
                PixelRect grown = *above;
                grown.h = y1 - grown.y;
                // Taken out of `open`, so that what is left there after the row are the blocks
                // nothing continued.
                open.erase(above);
                now.push_back(grown);
            } else {
                now.push_back({x0, y0, x1 - x0, y1 - y0});
            }
            // Only this row's share is added, even when the block grew from above, so nothing is
            // counted twice.
            area += static_cast<long long>(x1 - x0) * (y1 - y0);
        }
        // These blocks can grow no further and are final.
        blocks.insert(blocks.end(), open.begin(), open.end());
        open = std::move(now);
    }
    // The runs reaching the last row have no row below to close them.
    blocks.insert(blocks.end(), open.begin(), open.end());
    return blocks;
}

}  // namespace

std::vector<PixelRect> paintedParts(const Raster& r, int cell) {
    if (r.empty() || cell <= 0)
        return {};
    // Rounded up, so a partial cell at the right or bottom edge is covered.
    const int cols = (r.width + cell - 1) / cell, rows = (r.height + cell - 1) / cell;
    auto painted = cellsWith(r, cell, cols, rows, [](std::uint32_t p) { return (p >> 24) != 0; });
    long long area = 0;
    std::vector<PixelRect> parts = blocksOf(painted, 1, r, cell, cols, rows, area);
    // In whole numbers, more than four fifths: for 100 x 100 pixels, blocks holding over 8000 give
    // an empty list.
    if (area * 5 > static_cast<long long>(r.width) * r.height * 4)
        return {};
    return parts;
}

std::vector<PixelRect> opaqueParts(const Raster& r, int cell) {
    if (r.empty() || cell <= 0)
        return {};
    const int cols = (r.width + cell - 1) / cell, rows = (r.height + cell - 1) / cell;
    // The test is inverted: one pixel short of full alpha, in the cell or just outside it, rules
    // the cell out, and the unmarked cells are the ones kept.
    auto seeThrough = cellsWith(r, cell, cols, rows, [](std::uint32_t p) { return (p >> 24) != 255; });
    long long area = 0;
    return blocksOf(seeThrough, 0, r, cell, cols, rows, area);
}

}  // namespace qm::platform
