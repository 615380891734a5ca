// A W x H RGBA32 texture without mipmaps: pixels kept readable on the CPU, uploaded on Apply.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"

namespace engine {

class Texture {
public:
    // Throws std::invalid_argument unless both sides are positive. Starts white.
    Texture(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    uint64_t Id() const { return id_; }
    // Grows on every Apply; backends upload when it changes.
    uint64_t Version() const { return version_; }

    // Row by row from the bottom row, index x + y * width.
    const std::vector<Color32>& GetPixels() const { return pixels_; }
    // Throws std::invalid_argument when the count is not width x height.
    void SetPixels(std::vector<Color32> pixels);
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    // Makes the pixel changes so far visible to the renderer.
    void Apply() { ++version_; }

    // Sampling between pixels (true) or nearest pixel (false).
    bool Bilinear() const { return bilinear_; }
    void SetBilinear(bool on) { bilinear_ = on; }

private:
    size_t Index(int x, int y) const;

    int width_;
    int height_;
    uint64_t id_;
    uint64_t version_ = 1;
    bool bilinear_ = true;
    std::vector<Color32> pixels_;
};

}  // namespace engine
