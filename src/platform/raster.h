#pragma once
// Pixels made on the CPU (by librsvg, Cairo or Pango) on their way to a texture or a hit mask.

#include <cstdint>
#include <vector>

#include "runtime/geometry.h"

namespace qm::platform {

struct Raster {
    int width = 0, height = 0;          // in pixels
    std::vector<std::uint32_t> pixels;  // premultiplied 0xAARRGGBB, rows top first, no padding
    // The area the pixels cover, in the drawn thing's own units: for a picture, SVG units; for text, stage px
    // of the field. Pixel (0, 0) sits at its top left corner.
    rt::Rect area;

    bool empty() const { return width <= 0 || height <= 0; }
    std::uint8_t alphaAt(int x, int y) const { return static_cast<std::uint8_t>(pixels[y * width + x] >> 24); }
};

// A white copy of the raster's coverage: where the picture paints, white at its alpha. The tint pass adds it.
Raster silhouetteOf(const Raster& r);

// Straight alpha for renderers that cannot blend premultiplied pixels.
void unpremultiply(Raster& r);

// A block of pixels of a raster.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// Blocks that together hold every pixel the raster paints, leaving out squares of `cell` pixels that are clear
// (with a clear pixel around them too, so a filtered edge samples nothing left out). Empty when leaving them out
// would save less than a fifth of the area: the raster is best drawn whole.
std::vector<PixelRect> paintedParts(const Raster& r, int cell);

// Blocks of squares of `cell` pixels where every pixel is fully opaque, and the pixel around them too (within
// the raster), so a filtered copy is opaque all over them: what they are drawn over does not show.
std::vector<PixelRect> opaqueParts(const Raster& r, int cell);

}  // namespace qm::platform
