#pragma once
// Text on Pango: line breaking as the screen shows it, and text drawn into pixels. Layout happens in stage
// pixels with unhinted metrics, so a field breaks its lines the same way at every drawing scale.

#include <memory>
#include <string>

#include "platform/raster.h"
#include "runtime/services.h"

typedef struct _cairo cairo_t;

namespace qm::platform {

class PangoText : public rt::TextEngine {
  public:
    PangoText();
    ~PangoText() override;
    PangoText(const PangoText&) = delete;
    PangoText& operator=(const PangoText&) = delete;

    Layout layout(const std::string& text, const rt::TextFormat& format, double width, bool wordWrap) override;

    // The field's text at `scale` pixels per stage pixel. The raster's area is in the field's coordinates.
    Raster rasterise(const std::string& text, const rt::TextFormat& format, double width, bool wordWrap, double scale);

    // Writes one line at (x, y) on a Cairo context in its current units: captions of the contact sheet.
    void caption(cairo_t* cr, const std::string& text, double x, double y, double size, unsigned rgb);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace qm::platform
