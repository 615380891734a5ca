// The part of the screen a frame's world boxes may cover, kept in square tiles, so a full-screen
// pass can leave alone what holds only the sky.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class ScreenCover {
public:
    static constexpr int kTile = 32;

    // Starts a frame of width x height pixels seen through viewProj (a perspective projection
    // with clip depth from -w to w); each box's rectangle is widened by `pad` pixels.
    void Reset(int width, int height, const glm::mat4& viewProj, int pad);
    // Marks the tiles the world-space box may cover: its corners' rectangle on screen, cut at the
    // near plane where it reaches behind the eye.
    void AddBox(const glm::vec3& min, const glm::vec3& max);
    bool Full() const { return marked_ == static_cast<int>(tiles_.size()); }
    bool Empty() const { return marked_ == 0; }
    // Pixel rectangles (x, y, width, height; y up) that together cover every marked tile: the
    // runs of each tile row, joined with the rows below that have the same run.
    std::vector<glm::ivec4> Rects() const;

private:
    void Mark(const glm::vec2& lo, const glm::vec2& hi);

    int width_ = 0, height_ = 0, columns_ = 0, rows_ = 0, pad_ = 0, marked_ = 0;
    glm::mat4 viewProj_{1.0f};
    std::vector<uint8_t> tiles_;
};

}  // namespace engine
