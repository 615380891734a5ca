// A one-channel texture the interface builds on the CPU; the backend uploads it again whenever
// its version changes.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct UiTexture {
    int width = 0;
    int height = 0;
    // Rows from the top, one byte per pixel.
    std::vector<uint8_t> pixels;
    // Drawn from NextUiTextureVersion, so no two states of any textures share one.
    uint64_t version = 0;
};

inline uint64_t NextUiTextureVersion() {
    static uint64_t last = 0;
    return ++last;
}

}  // namespace engine
