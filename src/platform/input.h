#pragma once
// From window pixels and SDL keys to the stage and the runtime's key codes.

#include <algorithm>
#include <cstdint>

#include "runtime/runtime.h"

namespace qm::platform {

// The stage scaled uniformly to fit the target, centred, with bars on the sides that are left over.
struct Letterbox {
    double scale = 1, left = 0, top = 0;  // pixels per stage pixel; where the stage starts, in pixels
    int width = 960, height = 540;        // the target, in pixels

    static Letterbox fit(int width, int height) {
        Letterbox b;
        b.width = width, b.height = height;
        b.scale = std::min(width / rt::kStageWidth, height / rt::kStageHeight);
        if (!(b.scale > 0))
            b.scale = 1;
        b.left = (width - rt::kStageWidth * b.scale) / 2;
        b.top = (height - rt::kStageHeight * b.scale) / 2;
        return b;
    }
    rt::Point toStage(double px, double py) const { return {(px - left) / scale, (py - top) / scale}; }
    rt::Matrix view() const { return {scale, 0, 0, scale, left, top}; }
};

// The runtime's code for an SDL key code, or none for keys the game does not use.
rt::KeyCode keyFor(std::int32_t sdlKey);

}  // namespace qm::platform
