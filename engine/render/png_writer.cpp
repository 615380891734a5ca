// PNG encoding through stb_image_write; the single place its implementation is compiled.
#include "engine/render/png_writer.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace engine {

// Encodes four-channel pixels, packed without gaps between rows, and reports failure as text.
std::string PngWriter::Write(const std::string& path, int width, int height, const std::vector<Color32>& pixels) {
    // The encoder reads width * height pixels unchecked, so the count must match; widening before
    // the multiplication keeps large sizes from overflowing int.
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        return "cannot write " + path + ": image size does not match its pixels";
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4)) {
        return "cannot write " + path + ": the file could not be created";
    }
    return {};
}

}  // namespace engine
