// Sprite markup, line breaking, alignment and the placing of inline sprites among glyphs.
#include <algorithm>

#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/utf8.h"
#include "tests/engine/ui/ui_fixture.h"

using engine::HorizontalAlignment;
using engine::TextItem;
using engine::VerticalAlignment;

namespace {

// Follows a label's text through its stages: bytes to code points, markup to items, items to
// placed glyphs and sprites, and finally the label's own size. Parse() accepts a sprite tag when
// the index is filled in UiSprites, and Lay() sends the parsed items to the layout with the shared
// font atlas, so both depend on the fixture's fonts and its sprite at index 0. Placed characters
// keep the index of the item they came from, which lets the tests link boxes and lines back to the
// text. Boxes have y going up from the rectangle's bottom.
std::vector<TextItem> Parse(const std::string& text) {
    return engine::ParseRichText(text, [](int i) { return engine::UiSprites::Get(i) != nullptr; });
}

std::u32string Literal(const std::vector<TextItem>& items) {
    std::u32string out;
    // A sprite index of 0 or more marks a sprite, shown as '#'; other items give their code point.
    // The texts tested contain no '#' themselves, so the two cannot be confused.
    for (const auto& item : items) out += item.sprite >= 0 ? U'#' : item.codepoint;
    return out;
}

engine::TextLayoutResult Lay(const std::string& text, glm::vec2 rect, engine::TextSettings s = {}) {
    return engine::LayoutText(*engine::UiFonts::Atlas(), Parse(text), s, rect);
}

}  // namespace

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
    // One character each of one, two, three and four bytes.
    EXPECT_EQ(engine::DecodeUtf8("A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"), U"A\u00E9\u20AC\U0001F600");
    // A malformed sequence gives one replacement character for the whole of it, not one per byte.
    // Where an ordinary character cuts a sequence short, as below, that character is kept.
    EXPECT_EQ(engine::DecodeUtf8("\xC0\xAF"), U"\uFFFD");         // overlong '/'
    EXPECT_EQ(engine::DecodeUtf8("\xED\xA0\x80"), U"\uFFFD");     // a surrogate
    EXPECT_EQ(engine::DecodeUtf8("\xE2\x82"), U"\uFFFD");         // cut short at the end
    EXPECT_EQ(engine::DecodeUtf8("\xE2(x"), U"\uFFFD(x");         // cut short before ASCII
    // The literal is split because a hex escape takes as many hex digits as follow it, and 'a' is
    // one.
    EXPECT_EQ(engine::DecodeUtf8("\xFF" "a"), U"\uFFFDa");
}

TEST_F(UiTest, SpriteTagsBecomeSpritesOnlyWhenWellFormedAndKnown) {
    EXPECT_EQ(Literal(Parse("<sprite=0>12k")), U"#12k");
    EXPECT_EQ(Literal(Parse("a<sprite=0><sprite=0>b")), U"a##b");
    // Unknown index, no digits, unclosed, other tags: kept as written so the mistake shows.
    EXPECT_EQ(Literal(Parse("<sprite=3>")), U"<sprite=3>");
    EXPECT_EQ(Literal(Parse("<sprite=>")), U"<sprite=>");
    EXPECT_EQ(Literal(Parse("<sprite=0")), U"<sprite=0");
    EXPECT_EQ(Literal(Parse("<b>x</b>")), U"<b>x</b>");
    // The digits add up to 0, a known sprite, yet the tag stays text: an overlong number is
    // refused whatever its value.
    EXPECT_EQ(Literal(Parse("<sprite=00000000000000000000>")), U"<sprite=00000000000000000000>");
    const auto items = Parse("<sprite=0>");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].sprite, 0);
}

TEST_F(UiTest, InlineSpriteTakesItsPlaceOnTheBaselineBetweenGlyphs) {
    engine::TextSettings s;
    s.fontSize = 100.0f;
    s.horizontal = HorizontalAlignment::Left;
    s.vertical = VerticalAlignment::Bottom;
    const auto plain = Lay("ab", {1000, 200}, s);
    const auto with = Lay("a<sprite=0>b", {1000, 200}, s);
    ASSERT_EQ(plain.chars.size(), 2u);
    ASSERT_EQ(with.chars.size(), 3u);
    // A placed character holds either a sprite or a glyph, and the other pointer is null.
    ASSERT_NE(with.chars[1].sprite, nullptr);
    EXPECT_EQ(with.chars[1].glyph, nullptr);
    EXPECT_EQ(with.chars[1].item, 1u);

    // Sprite height scales with the font size alone; the width follows from the aspect, which is
    // square for this coin.
    const float spriteHeight = (engine::kSpriteTop - engine::kSpriteBottom) * s.fontSize;
    const auto& box = with.chars[1].box;
    EXPECT_NEAR(box.Size().y, spriteHeight, 1e-3f);
    EXPECT_NEAR(box.Size().x, spriteHeight, 1e-3f) << "a round sprite is square";
    // The sprite starts after 'a' and pushes 'b' on by its width and gaps.
    EXPECT_GT(box.min.x, with.chars[0].box.min.x);
    // 'b' is the second character without the sprite and the third with it. Its shift is the
    // sprite's width plus a gap on either side, and the whole line grows by the same amount.
    const float pushed = with.chars[2].box.min.x - plain.chars[1].box.min.x;
    EXPECT_NEAR(pushed, spriteHeight + 2.0f * engine::kSpriteGap * s.fontSize, 2.0f);
    EXPECT_NEAR(with.size.x - plain.size.x, pushed, 2.0f);
    // On the baseline: its bottom sits a little below the bottom of 'a' (a glyph without descent).
    const float inset = engine::GlyphAtlas::kSpread / engine::GlyphAtlas::kBakeSize * s.fontSize;
    const float aBottom = with.chars[0].box.min.y + inset;
    EXPECT_LT(box.min.y, aBottom);
    EXPECT_GT(box.min.y, aBottom - 0.2f * s.fontSize);
}

TEST_F(UiTest, LinesAlignInTheirRectangle) {
    engine::TextSettings s;
    s.fontSize = 50.0f;
    const glm::vec2 rect(600, 400);
    struct Case {
        HorizontalAlignment h;
        VerticalAlignment v;
    };
    // Three pairs rather than all nine: each horizontal and each vertical setting is used once.
    for (const Case c : {Case{HorizontalAlignment::Left, VerticalAlignment::Top},
                         Case{HorizontalAlignment::Center, VerticalAlignment::Middle},
                         Case{HorizontalAlignment::Right, VerticalAlignment::Bottom}}) {
        s.horizontal = c.h;
        s.vertical = c.v;
        const auto r = Lay("Level 12", rect, s);
        ASSERT_EQ(r.lineCount, 1);
        // The starting values are beyond any real box, so the first character replaces them.
        float left = 1e9f, right = -1e9f, top = -1e9f, bottom = 1e9f;
        for (const auto& ch : r.chars) {
            left = std::min(left, ch.box.min.x);
            right = std::max(right, ch.box.max.x);
            top = std::max(top, ch.box.max.y);
            bottom = std::min(bottom, ch.box.min.y);
        }
        const float pad = engine::GlyphAtlas::kSpread / engine::GlyphAtlas::kBakeSize * s.fontSize;
        left += pad, right -= pad, top -= pad, bottom += pad;  // ink, not field
        SCOPED_TRACE(static_cast<int>(c.h));
        if (c.h == HorizontalAlignment::Left) {
            EXPECT_NEAR(left, 0.0f, 6.0f);
        }
        if (c.h == HorizontalAlignment::Center) {
            EXPECT_NEAR((left + right) * 0.5f, rect.x * 0.5f, 6.0f);
        }
        if (c.h == HorizontalAlignment::Right) {
            EXPECT_NEAR(right, rect.x, 6.0f);
        }
        if (c.v == VerticalAlignment::Top) {
            // The slack is 0.3 of the font size, 15 units here, because a line's height leaves
            // room above the tallest ink and below the lowest.
            EXPECT_NEAR(top, rect.y, 0.3f * s.fontSize);
        }
        if (c.v == VerticalAlignment::Middle) {
            EXPECT_NEAR((top + bottom) * 0.5f, rect.y * 0.5f, 0.15f * s.fontSize);
        }
        if (c.v == VerticalAlignment::Bottom) {
            EXPECT_NEAR(bottom, 0.0f, 0.3f * s.fontSize);
        }
        // Whatever the alignment, the ink may leave the rectangle by at most one unit at top or
        // bottom.
        EXPECT_LE(top, rect.y + 1.0f);
        EXPECT_GE(bottom, -1.0f);
    }
}

TEST_F(UiTest, WrapBreaksAtSpacesAndLineBreaksAlwaysCount) {
    engine::TextSettings s;
    s.fontSize = 40.0f;
    s.horizontal = HorizontalAlignment::Left;
    const float one = Lay("tap", {1000, 100}, s).size.x;
    s.wrap = true;
    // One and a half words of width hold one "tap" but not two, so each word gets its own line.
    const auto wrapped = Lay("tap tap tap", {one * 1.5f, 400}, s);
    EXPECT_EQ(wrapped.lineCount, 3);
    EXPECT_NEAR(wrapped.size.x, one, 0.5f) << "the spaces that end lines take no room";
    for (const auto& c : wrapped.chars) EXPECT_EQ(c.line, static_cast<int>(c.item / 4));
    // A word longer than the line runs over rather than being cut.
    EXPECT_EQ(Lay("unbreakable", {10, 400}, s).lineCount, 1);
    s.wrap = false;
    const auto broken = Lay("a\nb\n", {1000, 400}, s);
    // The final line break opens an empty third line, while the breaks themselves produce no
    // placed characters.
    EXPECT_EQ(broken.lineCount, 3);
    ASSERT_EQ(broken.chars.size(), 2u);
    EXPECT_GT(broken.chars[0].box.min.y, broken.chars[1].box.min.y) << "lines go downward";
    EXPECT_EQ(Lay("", {100, 100}, s).chars.size(), 0u);
}

TEST_F(UiTest, MissingGlyphsShowAsQuestionMarks) {
    const auto r = Lay("\U0001F600", {500, 100});
    ASSERT_EQ(r.chars.size(), 1u);
    // Comparing pointers works because the atlas returns the same entry for repeated requests.
    EXPECT_EQ(r.chars[0].glyph, engine::UiFonts::Atlas()->Glyph(engine::UiFonts::kTextFace, U'?'));
}

TEST_F(UiTest, LabelPreferredSizeIgnoresItsRectangleAndWrap) {
    engine::Text text;
    text.text = "<sprite=0> 1.50k";
    text.fontSize = 60.0f;
    text.wrap = true;
    const glm::vec2 size = text.PreferredSize();
    // A loose lower bound, 96 units at this size; the exact height below shows that wrap did not
    // split the text into two lines.
    EXPECT_GT(size.x, 4.0f * 0.4f * text.fontSize);
    EXPECT_NEAR(size.y, text.fontSize, 1e-3f);
    EXPECT_EQ(text.Layout({10, 10}).lineCount, 2) << "wrapped in a tiny box, at the space";
}

// The size is kept between calls: every change that moves it must still show on the next call.
TEST_F(UiTest, LabelPreferredSizeFollowsEveryChangeItDependsOn) {
    engine::Text text;
    text.text = "<sprite=0> 12";
    text.fontSize = 40.0f;
    const glm::vec2 first = text.PreferredSize();
    EXPECT_EQ(text.PreferredSize(), first);

    text.text = "<sprite=0> 12345";
    const glm::vec2 longer = text.PreferredSize();
    EXPECT_GT(longer.x, first.x) << "new text";
    text.fontSize = 80.0f;
    const glm::vec2 bigger = text.PreferredSize();
    EXPECT_NEAR(bigger.x, 2.0f * longer.x, 1e-3f) << "new size";
    // Two lines are needed here, as line spacing does not show in the height of one.
    text.text = "<sprite=0>\n12345";
    text.lineSpacing = 2.0f;
    const glm::vec2 spaced = text.PreferredSize();
    text.lineSpacing = 1.0f;
    EXPECT_LT(text.PreferredSize().y, spaced.y) << "new line spacing";

    text.text = "<sprite=0> 12";
    text.fontSize = 40.0f;
    // Everything is back to its first state, so the sprite checks below start from a known width.
    ASSERT_EQ(text.PreferredSize(), first);
    // A copy, since Set replaces the entry this was read from.
    engine::UiSprite wide = *engine::UiSprites::Get(0);
    wide.aspect *= 3.0f;
    engine::UiSprites::Set(0, wide);
    EXPECT_GT(text.PreferredSize().x, first.x) << "a wider sprite under the same number";
    engine::UiSprites::Clear();
    // With no sprite at 0 the tag is kept as plain text, which has a different width; the test
    // does not say which is wider.
    EXPECT_NE(text.PreferredSize().x, first.x) << "no sprite under the number";

    engine::UiFonts::Unload();
    // Without an atlas there is nothing to measure with, and the result is zero rather than the
    // size kept from before.
    EXPECT_EQ(text.PreferredSize(), glm::vec2(0.0f)) << "no fonts";
    std::string error;
    ASSERT_TRUE(engine::UiFonts::Load(engine::UiFonts::DefaultFolder(), error)) << error;
    EXPECT_GT(text.PreferredSize().x, 0.0f) << "fonts back";
}
