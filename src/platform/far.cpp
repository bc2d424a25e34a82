// Very large pictures far from the view are not made until they come near it.

#include <cmath>

#include "platform/sprite.h"

namespace qm::platform {

namespace {

// A large picture more than this many screens from the view is passed over.
constexpr double kNearScreens = 1;

}  // namespace

bool SdlRenderer::farLargePicture(const rt::PictureSymbol& sym, const rt::Matrix& full) {
    rt::Rect ink = art_.inkExtent(sym.file, sym.element);
    double unit = std::abs(sym.scale);
    double onScreen = std::max(std::hypot(full.a, full.b), std::hypot(full.c, full.d));
    if (ink.empty() || !(unit > 0) || !(onScreen > 0))
        return false;
    const double k = sym.scale;
    rt::Rect box = full.mapRect({(ink.x - sym.origin.x) * k, (ink.y - sym.origin.y) * k, ink.w * k, ink.h * k});
    const double mx = kNearScreens * targetW_, my = kNearScreens * targetH_;
    if (box.x < targetW_ + mx && box.y < targetH_ + my && box.x + box.w > -mx && box.y + box.h > -my)
        return false;
    return std::max(box.w, box.h) > kLarge;
}

}  // namespace qm::platform
