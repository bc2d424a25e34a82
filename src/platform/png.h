#pragma once
// PNG files through Cairo: screenshots, contact sheets, and reading them back in tests.

#include <filesystem>
#include <string>

#include "platform/raster.h"

namespace qm::platform {

// Writes opaque pixels (the alpha byte is ignored).
bool savePng(const Raster& image, const std::filesystem::path& file, std::string& error);
// Empty when the file cannot be read. Pixels are premultiplied 0xAARRGGBB.
Raster loadPng(const std::filesystem::path& file);

}  // namespace qm::platform
