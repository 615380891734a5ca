// Texture pixel storage with bounds-checked access.
#include "engine/render/texture.h"

#include <stdexcept>
#include <string>

namespace engine {
namespace {

// Keeps a fixed-size pixel array, row after row, with an id drawn from a counter that starts at 1.
// Single-pixel access goes through Index, which throws outside the image. Writes leave the version
// alone until Apply raises it.
uint64_t NextTextureId() {
    static uint64_t next = 1;
    return next++;
}

}  // namespace

Texture::Texture(int width, int height) : width_(width), height_(height), id_(NextTextureId()) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("Texture: size must be positive, got " + std::to_string(width) + "x" +
                                    std::to_string(height));
    }
    // Widening before multiplying keeps the product out of int range limits.
    pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color32{255, 255, 255, 255});
}

void Texture::SetPixels(std::vector<Color32> pixels) {
    // Index relies on this length; a mismatch throws with the old pixels untouched.
    if (pixels.size() != pixels_.size()) {
        throw std::invalid_argument("Texture::SetPixels: expected " + std::to_string(pixels_.size()) +
                                    " pixels, got " + std::to_string(pixels.size()));
    }
    pixels_ = std::move(pixels);
}

Color32 Texture::GetPixel(int x, int y) const {
    return pixels_[Index(x, y)];
}

void Texture::SetPixel(int x, int y, Color32 color) {
    pixels_[Index(x, y)] = color;
}

size_t Texture::Index(int x, int y) const {
    // Checked per axis, since x = 4 in a 4 wide image would otherwise land on the next row.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        throw std::out_of_range("Texture: pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") outside " + std::to_string(width_) + "x" + std::to_string(height_));
    }
    return static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(width_);
}

}  // namespace engine
