// Measuring, line breaking and placing, in that order.
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cstdint>

#include "engine/ui/ui_sprites.h"

namespace engine {

namespace {

// Turns a label's items into placed boxes in three steps. Each item is first measured into an
// advance in canvas units, with kerning against the item before it; the advances are then grouped
// into lines, and finally a pen walks each line and places what is visible. The lines are index
// ranges into the measured items, which match the input items one to one, so an index means the
// same in all three steps. Line widths leave out trailing spaces, so these do not disturb
// alignment.
struct Measured {
    const AtlasGlyph* glyph = nullptr;
    const UiSprite* sprite = nullptr;
    float advance = 0.0f;
    bool space = false;
    bool newline = false;
};

// A half-open range of item indices. It includes the space or line break that ends the line, so
// consecutive lines cover the items without gaps.
struct Line {
    size_t begin = 0;
    size_t end = 0;
    // Without the spaces that end it.
    float width = 0.0f;
};

// A previous of 0 means there is nothing to kern against: the start of the text or an item after a
// sprite.
Measured Measure(GlyphAtlas& atlas, const TextSettings& s, const TextItem& item, char32_t previous) {
    Measured m;
    if (item.sprite >= 0) {
        m.sprite = UiSprites::Get(item.sprite);
        const float width = m.sprite ? m.sprite->aspect * (kSpriteTop - kSpriteBottom) : 0.0f;
        // The gap is counted on both sides. With an aspect of 1 at size 48 the sprite is 0.9 * 48
        // = 43.2 wide and advances 1.02 * 48 = 48.96.
        m.advance = (width + 2.0f * kSpriteGap) * s.fontSize;
        return m;
    }
    if (item.codepoint == U'\n') return m.newline = true, m;
    m.space = item.codepoint == U' ';
    char32_t c = item.codepoint;
    m.glyph = atlas.Glyph(s.face, c);
    // c changes along with the glyph, so the kerning below is looked up for the '?' that is drawn.
    if (!m.glyph) m.glyph = atlas.Glyph(s.face, c = U'?');
    if (!m.glyph) return m;
    const float kerning = previous ? atlas.Face(s.face).Kerning(previous, c) : 0.0f;
    m.advance = (m.glyph->advance + kerning) * s.fontSize;
    return m;
}

float TrimmedWidth(const std::vector<Measured>& measured, size_t begin, size_t end) {
    while (end > begin && (measured[end - 1].space || measured[end - 1].newline)) --end;
    float width = 0.0f;
    for (size_t i = begin; i < end; ++i) width += measured[i].advance;
    return width;
}

// Greedy breaking: items join the open line until one would pass maxWidth, then the line ends
// after its last space. Without wrap only line breaks end a line.
std::vector<Line> BreakLines(const std::vector<Measured>& measured, bool wrap, float maxWidth) {
    std::vector<Line> lines;
    size_t begin = 0;
    // SIZE_MAX marks a line with no space yet, and therefore no place to break it.
    size_t lastSpace = SIZE_MAX;
    float pen = 0.0f;
    // Ends the open line before item `end`; the next one starts there.
    auto close = [&](size_t end) {
        lines.push_back({begin, end, TrimmedWidth(measured, begin, end)});
        begin = end;
        lastSpace = SIZE_MAX;
        pen = 0.0f;
    };
    for (size_t i = 0; i < measured.size(); ++i) {
        if (measured[i].newline) {
            // The line break belongs to the line it ends, so text ending in one gets a further,
            // empty line.
            close(i + 1);
            continue;
        }
        // A space never forces a break, since trailing spaces do not count in the width. With
        // advances of 10 and a maxWidth of 40, "aa bb" breaks at the second b: 40 + 10 > 40, so
        // "bb" moves down.
        if (wrap && !measured[i].space && pen + measured[i].advance > maxWidth && lastSpace != SIZE_MAX) {
            close(lastSpace + 1);
            // The items between the space and i now open the new line, so their advances are
            // counted again from zero.
            for (size_t k = begin; k < i; ++k) pen += measured[k].advance;
        }
        if (measured[i].space) lastSpace = i;
        pen += measured[i].advance;
    }
    // Runs for empty input too, so there is at least one line and the lines.size() - 1 in
    // LayoutText cannot wrap around.
    close(measured.size());
    return lines;
}

// Negative when the line is wider than the rectangle: centring 140 in 100 starts at -20, so it
// runs over equally on both sides.
float LineStart(HorizontalAlignment a, float rectWidth, float lineWidth) {
    switch (a) {
        case HorizontalAlignment::Left: return 0.0f;
        case HorizontalAlignment::Center: return (rectWidth - lineWidth) * 0.5f;
        case HorizontalAlignment::Right: return rectWidth - lineWidth;
    }
    return 0.0f;
}

// The height of the block's top edge above the rectangle's bottom. A block of 60 centred in 100
// has its top at 80, with 20 free above and below.
float BlockTop(VerticalAlignment a, float rectHeight, float blockHeight) {
    switch (a) {
        case VerticalAlignment::Top: return rectHeight;
        case VerticalAlignment::Middle: return (rectHeight + blockHeight) * 0.5f;
        case VerticalAlignment::Bottom: return blockHeight;
    }
    return rectHeight;
}

}  // namespace

TextLayoutResult LayoutText(GlyphAtlas& atlas, const std::vector<TextItem>& items, const TextSettings& s,
                            glm::vec2 rectSize) {
    std::vector<Measured> measured;
    measured.reserve(items.size());
    char32_t previous = 0;
    for (const TextItem& item : items) {
        measured.push_back(Measure(atlas, s, item, previous));
        // A sprite resets this to 0, so no kerning is applied across it.
        previous = item.sprite >= 0 ? 0 : item.codepoint;
    }
    const std::vector<Line> lines = BreakLines(measured, s.wrap, rectSize.x);

    const FontFace& face = atlas.Face(s.face);
    const float lineHeight = (1.0f + face.LineGap()) * s.lineSpacing * s.fontSize;
    TextLayoutResult result;
    result.lineCount = static_cast<int>(lines.size());
    result.size.y = lineHeight * static_cast<float>(lines.size() - 1) + s.fontSize;
    for (const Line& line : lines) result.size.x = std::max(result.size.x, line.width);

    const float top = BlockTop(s.vertical, rectSize.y, result.size.y);
    for (size_t n = 0; n < lines.size(); ++n) {
        // With y up, the first baseline lies one ascent below the top and each further line is
        // lower.
        const float baseline = top - face.Ascent() * s.fontSize - lineHeight * static_cast<float>(n);
        float pen = LineStart(s.horizontal, rectSize.x, lines[n].width);
        for (size_t i = lines[n].begin; i < lines[n].end; ++i) {
            const Measured& m = measured[i];
            PlacedChar placed{{}, m.glyph, m.sprite, i, static_cast<int>(n)};
            if (m.sprite) {
                const glm::vec2 at(pen + kSpriteGap * s.fontSize, baseline + kSpriteBottom * s.fontSize);
                placed.box = {at, at + glm::vec2(m.advance - 2.0f * kSpriteGap * s.fontSize,
                                                 (kSpriteTop - kSpriteBottom) * s.fontSize)};
                result.chars.push_back(placed);
            } else if (m.glyph && m.glyph->width > 0) {
                const glm::vec2 origin(pen, baseline);
                placed.box = {origin + m.glyph->box.min * s.fontSize, origin + m.glyph->box.max * s.fontSize};
                result.chars.push_back(placed);
            }
            // Spaces and glyphs without ink move the pen too, though they are not listed.
            pen += m.advance;
        }
    }
    return result;
}

}  // namespace engine
