#pragma once
// Pictures from SVG files: their painted extent, hit masks, and rasters at any scale. A file is parsed on
// the first use of one of its pictures and kept while it is in use. inkExtent and rasterise may be called from any
// thread; two threads drawing from one file take turns.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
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
    // The same, if it has been measured already; nothing is read or measured.
    std::optional<rt::Rect> knownInkExtent(const std::string& file, const std::string& element);

    // The element at `unitScale` pixels per SVG unit, with one clear pixel around it, snapped to whole pixels
    // of that scale. With `tile` the extent is mapped exactly onto whole pixels, no margin, for strips that
    // repeat it edge to edge.
    Raster rasterise(const std::string& file, const std::string& element, double unitScale, bool tile = false);

    // A parsed file takes some 25 times its size. Those not measured or drawn for `idleFrames` frames are let go,
    // and read again when next needed; returns how many went. The frame count is the caller's, given each frame.
    void setFrame(std::uint64_t frame);
    int dropIdle(std::uint64_t idleFrames);

    // Forgets the hit masks (the parsed files stay).
    void dropMasks();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace qm::platform
