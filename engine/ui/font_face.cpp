// FontFace over stb_truetype.
#include "engine/ui/font_face.h"

#include <fstream>
#include <iterator>

#include <stb/stb_truetype.h>

namespace engine {

// Wraps one parsed font, with its bytes, and answers metric queries in units of the font size.
// Load reads the file and passes the bytes to FromBytes, which parses them and fixes the unit
// scale that Advance and Kerning later multiply by. A face that fails any check is never returned,
// so the queries can rely on a parsed font.
struct FontFace::Info {
    stbtt_fontinfo font;
};

std::unique_ptr<FontFace> FontFace::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read font file " + file.string();
        return nullptr;
    }
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromBytes(std::move(bytes), file.string(), error);
}

std::unique_ptr<FontFace> FontFace::FromBytes(std::vector<unsigned char> bytes, const std::string& name,
                                              std::string& error) {
    std::unique_ptr<FontFace> face(new FontFace());
    face->name_ = name;
    // The bytes must be in their final place before the font is initialised: stb_truetype keeps a
    // pointer into them rather than a copy, so bytes_ must stay unchanged as long as info_ is
    // used.
    face->bytes_ = std::move(bytes);
    face->info_ = std::make_unique<Info>();
    // Data shorter than the 12-byte header at the start of a TrueType file is turned away before
    // stb_truetype reads it.
    const int offset = face->bytes_.size() < 12 ? -1 : stbtt_GetFontOffsetForIndex(face->bytes_.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&face->info_->font, face->bytes_.data(), offset)) {
        error = name + " is not a TrueType font";
        return nullptr;
    }
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&face->info_->font, &ascent, &descent, &gap);
    // Guards the division below and keeps the unit scale positive.
    if (ascent - descent <= 0) {
        error = name + " has no usable vertical metrics";
        return nullptr;
    }
    // With ascent 800 and descent -200 the scale is 1/1000, giving an ascent of 0.8 and a descent
    // of -0.2.
    face->unitScale_ = 1.0f / static_cast<float>(ascent - descent);
    face->ascent_ = static_cast<float>(ascent) * face->unitScale_;
    face->descent_ = static_cast<float>(descent) * face->unitScale_;
    face->lineGap_ = static_cast<float>(gap) * face->unitScale_;
    return face;
}

// Defined here because destroying the unique_ptr needs the complete Info, which the header only
// declares.
FontFace::~FontFace() = default;

bool FontFace::HasGlyph(char32_t c) const {
    // Index 0 is the font's missing-glyph entry.
    return stbtt_FindGlyphIndex(&info_->font, static_cast<int>(c)) != 0;
}

float FontFace::Advance(char32_t c) const {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&info_->font, static_cast<int>(c), &advance, &bearing);
    return static_cast<float>(advance) * unitScale_;
}

float FontFace::Kerning(char32_t left, char32_t right) const {
    return static_cast<float>(stbtt_GetCodepointKernAdvance(&info_->font, static_cast<int>(left),
                                                             static_cast<int>(right))) * unitScale_;
}

bool FontFace::RenderField(char32_t c, float pixelHeight, int spread, Field& out) const {
    const int glyph = stbtt_FindGlyphIndex(&info_->font, static_cast<int>(c));
    if (glyph == 0) return false;
    // This scale makes ascent minus descent equal pixelHeight, the same font size the metrics use,
    // so field pixels divided by pixelHeight are font-size units.
    const float scale = stbtt_ScaleForPixelHeight(&info_->font, pixelHeight);
    int w = 0, h = 0, left = 0, top = 0;
    // The value falls by 127/spread per pixel going outward: with spread 8 that is 15.875, so 4
    // pixels outside the edge reads about 64. The spread must be positive.
    unsigned char* field = stbtt_GetGlyphSDF(&info_->font, scale, glyph, spread, 128,
                                             127.0f / static_cast<float>(spread), &w, &h, &left, &top);
    if (!field) return false;
    out.pixels.assign(field, field + static_cast<size_t>(w) * static_cast<size_t>(h));
    stbtt_FreeSDF(field, nullptr);
    out.width = w;
    out.height = h;
    out.left = left;
    out.top = top;
    return true;
}

}  // namespace engine
