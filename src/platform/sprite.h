#pragma once
// What the renderer keeps of a picture or a line of text it has drawn.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/renderer.h"

namespace qm::platform {

// A picture that takes this long to make, and holds no more than kCostlyLargest bytes, is costly: some of
// those out of use are kept.
constexpr double kCostlyMs = 12;
constexpr std::size_t kCostlyLargest = 8u << 20;

// How much a matrix enlarges: the larger of its two axes' scales.
double screenScale(const rt::Matrix& m);
// The scale text is made at for a field drawn at `onScreen`, in 32nds.
double textScale(double onScreen);
// What a text sprite shows, as one string, to find text made ahead.
std::string textKey(const std::string& text, const rt::TextFormat& f, double width, double height, bool wrap,
                    double scale);

// A colour transform's multipliers and offsets as whole 255ths, to tell tints apart.
using TintKey = std::array<int, 6>;

struct SdlRenderer::Sprite {
    Texels texture;
    Texels silhouette;
    bool silhouetteFailed = false;
    std::string silhouetteJob;  // the maker's key while its silhouette is made there
    // A large picture drawn with one tint has a copy with the tint in its pixels, made at its first tinted
    // draw. Another tint is drawn in passes, and baked into a second copy on the maker's thread; that copy
    // gives way to a third tint once its own has gone unused for a while.
    Texels tinted;
    TintKey tint{};
    bool tintTried = false;
    Texels tinted2;
    TintKey tint2{};
    std::uint64_t tint2Used = 0;  // the frame the second copy was last drawn
    std::string tintJob;          // the maker's key while the second copy is made there
    // A large picture's painted blocks, in its pixels: an unturned copy draws only these. Empty: all of it.
    std::vector<PixelRect> parts;
    std::vector<PixelRect> opaque;  // its fully opaque blocks, in its pixels (large pictures only)
    int width = 0, height = 0;
    rt::Rect area;  // what the pixels cover: SVG units for pictures, field px for text
    std::uint64_t used = 0;
    std::size_t bytes = 0;
    bool ahead = false;              // a picture made ahead that has not been drawn yet
    bool expected = false;           // asked to be made ahead when it was there already; not drawn since
    bool costly = false;             // slow to make and not large
    bool kept = false;               // costly, and kept at the last sweep
    bool soft = false;               // made at half the size it is drawn at: drawn filtered at any quality
    std::function<Raster()> remake;  // the same pixels again, to make the silhouette when a tint first needs it
    // Text only: what the pixels show.
    std::string text;
    rt::TextFormat format;
    double fieldWidth = 0, fieldHeight = 0, scale = 0;
    bool wordWrap = true;
};

}  // namespace qm::platform
