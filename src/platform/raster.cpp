#include "platform/raster.h"

#include <algorithm>

namespace qm::platform {

Raster silhouetteOf(const Raster& r) {
    Raster s;
    s.width = r.width;
    s.height = r.height;
    s.area = r.area;
    s.pixels.resize(r.pixels.size());
    for (std::size_t i = 0; i < r.pixels.size(); ++i) {
        std::uint32_t a = r.pixels[i] >> 24;
        s.pixels[i] = a << 24 | a << 16 | a << 8 | a;
    }
    return s;
}

void unpremultiply(Raster& r) {
    for (auto& p : r.pixels) {
        std::uint32_t a = p >> 24;
        if (a == 0 || a == 255)
            continue;
        auto ch = [&](int shift) {
            std::uint32_t c = (p >> shift) & 255;
            return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a) << shift;
        };
        p = a << 24 | ch(16) | ch(8) | ch(0);
    }
}

}  // namespace qm::platform
