#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/raster.h"

namespace qm::platform {
namespace {

Raster ring(int size, double inner, double outer) {
    Raster r;
    r.width = r.height = size;
    r.pixels.assign(static_cast<std::size_t>(size) * size, 0);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            double d = std::hypot(x + 0.5 - size / 2.0, y + 0.5 - size / 2.0);
            if (d >= inner && d <= outer)
                r.pixels[static_cast<std::size_t>(y) * size + x] = 0x40202020u;
        }
    }
    return r;
}

int coveredBy(const std::vector<PixelRect>& parts, int x, int y) {
    int n = 0;
    for (const PixelRect& p : parts)
        n += x >= p.x && x < p.x + p.w && y >= p.y && y < p.y + p.h;
    return n;
}

TEST(PaintedParts, HoldEveryPaintedPixelOnceAndLeaveTheClearMiddleOut) {
    Raster r = ring(400, 150, 200);
    auto parts = paintedParts(r, 64);
    ASSERT_FALSE(parts.empty());
    for (int y = 0; y < r.height; ++y) {
        for (int x = 0; x < r.width; ++x) {
            int n = coveredBy(parts, x, y);
            ASSERT_LE(n, 1) << x << "," << y;
            if (r.alphaAt(x, y)) {
                ASSERT_EQ(n, 1) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(coveredBy(parts, 200, 200), 0);
    // A cell next to paint keeps the pixel on its edge, so a filtered edge is whole: a dot on a cell's edge
    // brings the next cell in too.
    Raster dot;
    dot.width = dot.height = 512;
    dot.pixels.assign(512 * 512, 0);
    dot.pixels[100 * 512 + 127] = 0xff000000u;  // the last column of the second cell
    auto two = paintedParts(dot, 64);
    EXPECT_EQ(coveredBy(two, 127, 100), 1);
    EXPECT_EQ(coveredBy(two, 128, 100), 1);
    EXPECT_EQ(coveredBy(two, 300, 300), 0);
}

TEST(PaintedParts, AMostlyPaintedPictureIsDrawnWhole) {
    EXPECT_TRUE(paintedParts(ring(400, 0, 400), 64).empty());
    EXPECT_TRUE(paintedParts(Raster{}, 64).empty());
}

TEST(OpaqueParts, HoldOnlyPixelsThatAreOpaqueWithTheirNeighbours) {
    // Opaque but for a see-through disc in the middle and a see-through pixel on a cell's edge.
    Raster r;
    r.width = 300, r.height = 200;
    r.pixels.assign(static_cast<std::size_t>(r.width) * r.height, 0xff102030u);
    for (int y = 0; y < r.height; ++y) {
        for (int x = 0; x < r.width; ++x) {
            if (std::hypot(x + 0.5 - 150, y + 0.5 - 100) < 40)
                r.pixels[static_cast<std::size_t>(y) * r.width + x] = 0x80102030u;
        }
    }
    r.pixels[static_cast<std::size_t>(10) * r.width + 32] = 0xfe102030u;  // the first column of the second cell
    auto parts = opaqueParts(r, 32);
    ASSERT_FALSE(parts.empty());
    for (int y = 0; y < r.height; ++y) {
        for (int x = 0; x < r.width; ++x) {
            int n = coveredBy(parts, x, y);
            ASSERT_LE(n, 1) << x << "," << y;
            if (n == 0)
                continue;
            // The pixel and the ones around it are opaque.
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = std::clamp(x + dx, 0, r.width - 1), ny = std::clamp(y + dy, 0, r.height - 1);
                    ASSERT_EQ(r.alphaAt(nx, ny), 255) << x << "," << y;
                }
            }
        }
    }
    // Cells well clear of both are held, the raster's own edges included.
    EXPECT_EQ(coveredBy(parts, 0, 199), 1);
    EXPECT_EQ(coveredBy(parts, 299, 0), 1);
    EXPECT_EQ(coveredBy(parts, 10, 100), 1);
    EXPECT_EQ(coveredBy(parts, 150, 100), 0);
    EXPECT_TRUE(opaqueParts(ring(100, 0, 20), 32).empty());
}

}  // namespace
}  // namespace qm::platform
