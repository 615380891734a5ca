// One TrueType font loaded into memory: its metrics, advances, kerning and glyph distance fields.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Metrics are in units of the font size, where the font size is the distance from the lowest
// descender to the highest ascender (ascent - descent = 1).
class FontFace {
public:
    // Null with error naming the file when it cannot be read or is not a TrueType font.
    static std::unique_ptr<FontFace> Load(const std::filesystem::path& file, std::string& error);
    static std::unique_ptr<FontFace> FromBytes(std::vector<unsigned char> bytes, const std::string& name,
                                               std::string& error);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& Name() const { return name_; }
    bool HasGlyph(char32_t c) const;
    float Ascent() const { return ascent_; }
    // Below the baseline, so negative.
    float Descent() const { return descent_; }
    float LineGap() const { return lineGap_; }
    float Advance(char32_t c) const;
    float Kerning(char32_t left, char32_t right) const;

    // A signed distance field of the glyph rendered at pixelHeight, spread pixels around the
    // outline: 128 on the edge, higher inside, 0 and 255 at the spread. Pixels from the top.
    struct Field {
        std::vector<uint8_t> pixels;
        int width = 0;
        int height = 0;
        // Top-left of the bitmap from the pen on the baseline, in pixels, y down.
        int left = 0;
        int top = 0;
    };
    // False for glyphs with no outline (a space) or that the font lacks.
    bool RenderField(char32_t c, float pixelHeight, int spread, Field& out) const;

private:
    struct Info;
    FontFace() = default;

    std::string name_;
    std::vector<unsigned char> bytes_;
    std::unique_ptr<Info> info_;
    float unitScale_ = 0.0f;
    float ascent_ = 0.0f;
    float descent_ = 0.0f;
    float lineGap_ = 0.0f;
};

}  // namespace engine
