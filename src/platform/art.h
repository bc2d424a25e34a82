#pragma once
// Pictures from SVG files: their painted extent, hit masks, and rasters at any scale. A file is parsed on
// the first use of one of its pictures and kept.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/raster.h"
#include "runtime/services.h"

namespace qm::platform {

class SvgArt : public rt::ArtSource {
  public:
    explicit SvgArt(std::filesystem::path assetRoot);
    ~SvgArt() override;
    SvgArt(const SvgArt&) = delete;
    SvgArt& operator=(const SvgArt&) = delete;

    rt::Rect pictureBounds(const rt::PictureSymbol& pic) override;
    bool picturePaints(const rt::PictureSymbol& pic, rt::Point local) override;

    // The painted extent in the SVG's own units; empty when the file or element cannot be read.
    rt::Rect inkExtent(const std::string& file, const std::string& element);

    // The element at `unitScale` pixels per SVG unit, with one clear pixel around it, snapped to whole pixels
    // of that scale. With `tile` the extent is mapped exactly onto whole pixels, no margin, for strips that
    // repeat it edge to edge.
    Raster rasterise(const std::string& file, const std::string& element, double unitScale, bool tile = false);

    // Forgets the hit masks (the parsed files stay).
    void dropMasks();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace qm::platform
