#pragma once
// Plain shapes as the SDL renderer takes them: outlines in pixels, and triangles to fill them.

#include <SDL.h>

#include <vector>

#include "runtime/symbol.h"

namespace qm::platform {

// A shape part as a closed outline (the last point joins the first) in the coordinates of `m`.
std::vector<SDL_FPoint> outlineOf(const rt::ShapePart& part, const rt::Matrix& m);

// Triangles of a simple polygon, as indices from `base`, by ear clipping; a polygon that defeats it is fanned.
void triangulate(const std::vector<SDL_FPoint>& p, int base, std::vector<int>& out);

}  // namespace qm::platform
