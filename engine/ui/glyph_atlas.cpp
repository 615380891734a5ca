// Shelf packing of distance-field glyphs; the atlas doubles in height when a shelf will not fit.
#include "engine/ui/glyph_atlas.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"

namespace engine {

namespace {

// A pixel of space between fields so filtering never bleeds one into the next.
constexpr int kGap = 1;

}  // namespace

// Bakes glyph fields on request and packs them left to right on shelves in one texture. Glyph
// looks in its cache, then asks the face for a field, has Place find room, copies the pixels in
// and remembers the result. Place opens a new shelf when a row is full and calls Grow when the
// height runs out. Changes to the pixels or size give the texture a new version.
GlyphAtlas::GlyphAtlas(int width, int height) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("GlyphAtlas: size " + std::to_string(width) + "x" + std::to_string(height) +
                                    " is not positive");
    }
    texture_.width = width;
    texture_.height = height;
    texture_.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    texture_.version = NextUiTextureVersion();
}

int GlyphAtlas::AddFace(std::shared_ptr<const FontFace> face) {
    faces_.push_back(std::move(face));
    return static_cast<int>(faces_.size()) - 1;
}

// The returned pointer survives later bakes, since an unordered_map does not move its elements
// when it rehashes.
const AtlasGlyph* GlyphAtlas::Glyph(int face, char32_t c) {
    const uint64_t key = Key(face, c);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
    if (face < 0 || face >= FaceCount() || missing_.count(key)) return nullptr;
    const FontFace& font = *faces_[static_cast<size_t>(face)];
    if (!font.HasGlyph(c)) {
        // Remembered so that later requests skip the font lookup.
        missing_[key] = true;
        return nullptr;
    }
    AtlasGlyph glyph;
    glyph.advance = font.Advance(c);
    FontFace::Field field;
    // The face has the glyph, so a false here means there is no field to draw, as for a space. It
    // is still cached, with its advance and an empty box, so text can step over it.
    if (font.RenderField(c, kBakeSize, kSpread, field)) {
        if (!Place(field.width, field.height, glyph.x, glyph.y)) {
            if (!fullLogged_) Log::Error("Glyph atlas is full; glyphs of " + font.Name() + " are left out");
            fullLogged_ = true;
            // Nothing is cached on this path, so a later request bakes the glyph and looks for
            // room again.
            return nullptr;
        }
        glyph.width = field.width;
        glyph.height = field.height;
        for (int row = 0; row < field.height; ++row) {
            std::copy_n(field.pixels.begin() + static_cast<ptrdiff_t>(row) * field.width, field.width,
                        texture_.pixels.begin() + static_cast<ptrdiff_t>(glyph.y + row) * texture_.width + glyph.x);
        }
        texture_.version = NextUiTextureVersion();
        const float unit = 1.0f / kBakeSize;
        // The field counts y downward and the box upward, so top and bottom swap signs: top -30
        // and height 40 give a box from -10/48 to 30/48.
        glyph.box.min = {field.left * unit, -(field.top + field.height) * unit};
        glyph.box.max = {(field.left + field.width) * unit, -field.top * unit};
    }
    return &glyphs_.emplace(key, glyph).first->second;
}

void GlyphAtlas::Prebake(int face, char32_t first, char32_t last) {
    for (char32_t c = first; c <= last; ++c) Glyph(face, c);
}

UiRect GlyphAtlas::Uv(const AtlasGlyph& glyph) const {
    const glm::vec2 size(texture_.width, texture_.height);
    // Divides by the current size, so coordinates worked out before the atlas grew no longer match
    // and must be asked for again.
    return {glm::vec2(glyph.x, glyph.y) / size, glm::vec2(glyph.x + glyph.width, glyph.y + glyph.height) / size};
}

float GlyphAtlas::EdgeValue(float outset) {
    // An outset of 0.05 is 2.4 baked pixels, a span of about 0.15, so the edge moves from 0.50 to
    // 0.35. The clamp keeps the threshold off the ends, where the field is saturated.
    return std::clamp(128.0f / 255.0f - ValueSpan(outset), 0.02f, 0.98f);
}

float GlyphAtlas::ValueSpan(float distance) {
    return distance * kBakeSize * 127.0f / static_cast<float>(kSpread) / 255.0f;
}

bool GlyphAtlas::Place(int width, int height, int& x, int& y) {
    // Growing adds height but no width, so a field too wide for an empty shelf can never fit.
    if (width + kGap > texture_.width) return false;
    if (shelfX_ + width + kGap > texture_.width) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    // A loop, because one doubling may not be enough for a tall field. From 512 the height can
    // reach 1024, 2048 and 4096, and then placing fails.
    while (shelfY_ + height + kGap > texture_.height) {
        if (texture_.height * 2 > kMaxSize) return false;
        Grow();
    }
    x = shelfX_;
    y = shelfY_;
    shelfX_ += width + kGap;
    shelfHeight_ = std::max(shelfHeight_, height + kGap);
    return true;
}

void GlyphAtlas::Grow() {
    // Rows are kept from the top, so placed glyphs keep their pixel positions.
    texture_.height *= 2;
    // The width is unchanged and pixels are stored row by row, so the new space is simply zeroed
    // rows at the end.
    texture_.pixels.resize(static_cast<size_t>(texture_.width) * static_cast<size_t>(texture_.height), 0);
    texture_.version = NextUiTextureVersion();
}

}  // namespace engine
