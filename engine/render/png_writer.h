// Writes RGBA pixels to a PNG file, for screenshots.
#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"

namespace engine {

class PngWriter {
public:
    // Pixels row by row from the top; returns an error text naming the file, or empty on success.
    static std::string Write(const std::string& path, int width, int height, const std::vector<Color32>& pixels);
};

}  // namespace engine
