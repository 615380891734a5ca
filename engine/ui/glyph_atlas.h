// Distance-field glyphs of one or more font faces packed into one texture, baked on first use,
// so text of any size, its outline and its soft shadow come from the same pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/font_face.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_texture.h"

namespace engine {

struct AtlasGlyph {
    // Where the field lies in the atlas, in pixels from the top-left.
    int x = 0, y = 0, width = 0, height = 0;
    // The field's box from the pen on the baseline, in font-size units, y up; empty for a space.
    UiRect box;
    float advance = 0.0f;
};

class GlyphAtlas {
public:
    // Pixel height glyphs are baked at, and how far the field reaches beyond the outline.
    static constexpr float kBakeSize = 48.0f;
    static constexpr int kSpread = 8;
    static constexpr int kMaxSize = 4096;

    // Throws std::invalid_argument unless both sizes are positive.
    explicit GlyphAtlas(int width = 512, int height = 512);

    // Returns the face's index for Glyph().
    int AddFace(std::shared_ptr<const FontFace> face);
    int FaceCount() const { return static_cast<int>(faces_.size()); }
    const FontFace& Face(int face) const { return *faces_.at(static_cast<size_t>(face)); }

    // Baked on first use. Null when the face lacks the glyph, or when the atlas is full at its
    // largest size (logged once).
    const AtlasGlyph* Glyph(int face, char32_t c);
    void Prebake(int face, char32_t first, char32_t last);

    const UiTexture& Texture() const { return texture_; }
    // The glyph's field in texture coordinates (0..1, v down).
    UiRect Uv(const AtlasGlyph& glyph) const;
    // The field value (0..1) of the contour moved outward by this many font-size units; the
    // outline itself is 0.5.
    static float EdgeValue(float outset);
    // How much the field value changes over this many font-size units.
    static float ValueSpan(float distance);

private:
    static uint64_t Key(int face, char32_t c) { return (static_cast<uint64_t>(face) << 32) | c; }
    bool Place(int width, int height, int& x, int& y);
    void Grow();

    std::vector<std::shared_ptr<const FontFace>> faces_;
    std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
    std::unordered_map<uint64_t, bool> missing_;
    UiTexture texture_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    bool fullLogged_ = false;
};

}  // namespace engine
