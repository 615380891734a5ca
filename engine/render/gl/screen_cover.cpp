// Box corners to clip space, the near-plane cut, and the tile rows joined into rectangles.
#include "engine/render/gl/screen_cover.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

// Projects world boxes onto the screen, records the tiles they may touch and turns the marks into
// pixel rectangles. Reset has to come first, as it stores the matrix and sizes the grid; AddBox
// then reduces a box to a rectangle in normalised device coordinates, Mark pads it and rounds it
// outward to tiles, and Rects joins the runs row by row. Partial tiles at the right and top count
// as whole ones: a width of 100 gives (100 + 31) / 32 = 4 columns.
void ScreenCover::Reset(int width, int height, const glm::mat4& viewProj, int pad) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    columns_ = (width_ + kTile - 1) / kTile;
    rows_ = (height_ + kTile - 1) / kTile;
    viewProj_ = viewProj;
    pad_ = pad;
    marked_ = 0;
    tiles_.assign(static_cast<size_t>(columns_) * static_cast<size_t>(rows_), 0);
}

void ScreenCover::AddBox(const glm::vec3& min, const glm::vec3& max) {
    glm::vec4 clip[8];
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 of the corner number pick max over min on x, y and z, so corners joined
        // by an edge differ in exactly one bit.
        const glm::vec3 p((corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y, (corner & 4) ? max.z : min.z);
        clip[corner] = viewProj_ * glm::vec4(p, 1.0f);
    }
    // In front of the near plane where z >= -w.
    auto ahead = [](const glm::vec4& c) { return c.z + c.w; };
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    bool any = false;
    auto take = [&](const glm::vec4& c) {
        const glm::vec2 ndc = glm::vec2(c) / c.w;
        lo = glm::min(lo, ndc);
        hi = glm::max(hi, ndc);
        any = true;
    };
    for (int corner = 0; corner < 8; ++corner) {
        // Dividing by w makes no sense behind the eye, so only corners ahead of the near plane
        // count, plus the points where edges cross it. A box wholly behind yields neither and
        // marks nothing.
        const float da = ahead(clip[corner]);
        if (da >= 0.0f && clip[corner].w > 0.0f) take(clip[corner]);
        // Each edge once: to the corners that differ in one more axis bit.
        for (int bit = 1; bit < 8; bit <<= 1) {
            if (corner & bit) continue;
            const glm::vec4& b = clip[corner | bit];
            const float db = ahead(b);
            if ((da >= 0.0f) == (db >= 0.0f)) continue;
            // The distance changes linearly along the edge: with da = 3 and db = -1 the cut lies 3
            // / 4 of the way to b. The signs differ here, so the divisor is not zero.
            const glm::vec4 cut = glm::mix(clip[corner], b, da / (da - db));
            if (cut.w > 0.0f) take(cut);
        }
    }
    if (any) Mark(lo, hi);
}

void ScreenCover::Mark(const glm::vec2& lo, const glm::vec2& hi) {
    if (hi.x < -1.0f || hi.y < -1.0f || lo.x > 1.0f || lo.y > 1.0f) return;
    const glm::vec2 size(static_cast<float>(width_), static_cast<float>(height_));
    // Clamping first keeps the pixel values small enough for the int casts below. At width 800 and
    // pad 2, a left edge of 0 becomes 400 - 2 = 398, which is tile 12.
    const glm::vec2 a = (glm::clamp(lo, -1.0f, 1.0f) * 0.5f + 0.5f) * size - static_cast<float>(pad_);
    const glm::vec2 b = (glm::clamp(hi, -1.0f, 1.0f) * 0.5f + 0.5f) * size + static_cast<float>(pad_);
    if (b.x < 0.0f || b.y < 0.0f || a.x >= size.x || a.y >= size.y) return;
    const int x0 = std::max(static_cast<int>(std::floor(a.x)) / kTile, 0);
    const int y0 = std::max(static_cast<int>(std::floor(a.y)) / kTile, 0);
    const int x1 = std::min(static_cast<int>(std::floor(b.x)) / kTile, columns_ - 1);
    const int y1 = std::min(static_cast<int>(std::floor(b.y)) / kTile, rows_ - 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            uint8_t& tile = tiles_[static_cast<size_t>(y * columns_ + x)];
            // Overlapping boxes must not count a tile twice, or Full would compare against a wrong
            // total.
            marked_ += tile ? 0 : 1;
            tile = 1;
        }
    }
}

std::vector<glm::ivec4> ScreenCover::Rects() const {
    std::vector<glm::ivec4> rects;
    // Rectangles still growing upward, in tiles: (first column, end column, first row, end row).
    std::vector<glm::ivec4> open, next;
    // The extra pass at y == rows_ finds no runs, which closes the rectangles that reach the top
    // row.
    for (int y = 0; y <= rows_; ++y) {
        next.clear();
        for (int x = 0; y < rows_ && x < columns_;) {
            if (!tiles_[static_cast<size_t>(y * columns_ + x)]) {
                ++x;
                continue;
            }
            int end = x;
            while (end < columns_ && tiles_[static_cast<size_t>(y * columns_ + end)]) ++end;
            auto same = std::find_if(open.begin(), open.end(), [&](const glm::ivec4& r) { return r.x == x && r.y == end; });
            if (same != open.end()) {
                // An equal run keeps the first row in z and only moves the end row up; erasing it
                // from open marks it as continued.
                next.push_back({x, end, same->z, y + 1});
                open.erase(same);
            } else {
                next.push_back({x, end, y, y + 1});
            }
            x = end;
        }
        // What is left in open found no equal run in this row, so it ends here. Edge tiles are cut
        // to the screen: at width 100, columns 0 to 4 give min(128, 100) = 100 pixels.
        for (const glm::ivec4& r : open) {
            const int px = r.x * kTile, py = r.z * kTile;
            rects.push_back({px, py, std::min(r.y * kTile, width_) - px, std::min(r.w * kTile, height_) - py});
        }
        open.swap(next);
    }
    return rects;
}

}  // namespace engine
