/*
 * Moves rasters to and from PNG files by way of Cairo image surfaces. Saving lends the raster's
 * own pixels to a short-lived surface, while loading copies them out, so the result outlives the
 * surface. A failed save gives false and fills `error`; a failed load gives an empty raster.
 */
#include "platform/png.h"

#include <cairo.h>

#include <cstring>

namespace qm::platform {

bool savePng(const Raster& image, const std::filesystem::path& file, std::string& error) {
    if (image.empty()) {
        error = "nothing to write";
        return false;
    }
    // Cairo's RGB24 is the same 32-bit layout with the top byte unused.
    cairo_surface_t* s = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(image.pixels.data())), CAIRO_FORMAT_RGB24,
        image.width, image.height, image.width * 4);
    cairo_status_t st = cairo_surface_write_to_png(s, file.c_str());
    cairo_surface_destroy(s);
    if (st != CAIRO_STATUS_SUCCESS) {
        error = file.string() + ": " + cairo_status_to_string(st);
        return false;
    }
    return true;
}

Raster loadPng(const std::filesystem::path& file) {
    Raster r;
    cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        cairo_format_t f = cairo_image_surface_get_format(s);
        // Other formats leave the raster empty, as the copy below assumes four bytes a pixel.
        if (f == CAIRO_FORMAT_ARGB32 || f == CAIRO_FORMAT_RGB24) {
            r.width = cairo_image_surface_get_width(s);
            r.height = cairo_image_surface_get_height(s);
            int stride = cairo_image_surface_get_stride(s);
            const unsigned char* data = cairo_image_surface_get_data(s);
            r.pixels.resize(static_cast<std::size_t>(r.width) * r.height);
            for (int y = 0; y < r.height; ++y) {
                // Row by row, because Cairo's stride may be wider than the row and a Raster has no
                // padding.
                std::memcpy(&r.pixels[static_cast<std::size_t>(y) * r.width], data + y * stride, r.width * 4u);
            }
            // RGB24 leaves the top byte undefined, so it is set to fully opaque.
            if (f == CAIRO_FORMAT_RGB24) {
                for (auto& p : r.pixels)
                    p |= 0xff000000u;
            }
            r.area = {0, 0, double(r.width), double(r.height)};
        }
    }
    cairo_surface_destroy(s);
    return r;
}

}  // namespace qm::platform
