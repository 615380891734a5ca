// Baking distance fields into the atlas: field values, growth, missing glyphs, bad font files.
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/ui_fonts.h"
#include "tests/engine/ui/ui_fixture.h"

using engine::GlyphAtlas;

namespace {

// Bakes glyphs of the text font into small atlases and inspects the stored bytes, boxes and log
// lines directly, without drawing. A test adds a face, receives its index, and asks for glyphs by
// index and code point; a glyph is baked on first request and the same pointer comes back later.
// The atlas may grow in height while this happens, so pixel positions stay put but uv values
// depend on the current height. The last test turns to loading font files, where a failed load
// must leave the current atlas in place.
std::shared_ptr<const engine::FontFace> Quicksand() {
    std::string error;
    std::shared_ptr<const engine::FontFace> face =
        engine::FontFace::Load(engine::UiFonts::DefaultFolder() / engine::UiFonts::kTextFile, error);
    // Not ASSERT, which needs a function returning void; a failed load is reported here and the
    // null face is passed on.
    EXPECT_TRUE(face) << error;
    return face;
}

// One byte per pixel, rows laid end to end by the texture's current width.
uint8_t Pixel(const GlyphAtlas& atlas, int x, int y) {
    return atlas.Texture().pixels[static_cast<size_t>(y * atlas.Texture().width + x)];
}

}  // namespace

TEST(GlyphAtlas, FieldIsHighInsideLowOutsideAndBoxSpansTheSpread) {
    GlyphAtlas atlas;
    const int face = atlas.AddFace(Quicksand());
    const engine::AtlasGlyph* l = atlas.Glyph(face, U'l');
    ASSERT_NE(l, nullptr);
    // The stem of 'l' runs down the field's middle column; the corners are beyond the outline.
    EXPECT_GT(Pixel(atlas, l->x + l->width / 2, l->y + l->height / 2), 145);
    EXPECT_LT(Pixel(atlas, l->x, l->y), 60);
    EXPECT_LT(Pixel(atlas, l->x + l->width - 1, l->y + l->height - 1), 60);
    // 'l' rises from the baseline to near the ascent; the box adds the spread all round.
    const float spread = GlyphAtlas::kSpread / GlyphAtlas::kBakeSize;
    EXPECT_NEAR(l->box.min.y, -spread, 0.03f);
    EXPECT_GT(l->box.max.y, 0.6f);
    EXPECT_GT(l->advance, 0.1f);
    EXPECT_EQ(atlas.Glyph(face, U'l'), l) << "baked once";

    // A blank glyph is still an entry, with no width in the atlas but an advance that moves the
    // pen. A null pointer instead means there is nothing to use: the font lacks the character, or
    // the face index was not added.
    const engine::AtlasGlyph* space = atlas.Glyph(face, U' ');
    ASSERT_NE(space, nullptr);
    EXPECT_EQ(space->width, 0);
    EXPECT_GT(space->advance, 0.0f);
    EXPECT_EQ(atlas.Glyph(face, U'\U0001F600'), nullptr);
    EXPECT_EQ(atlas.Glyph(7, U'a'), nullptr);
}

TEST(GlyphAtlas, GrowsDownwardKeepingPlacedGlyphsAndChangesVersion) {
    GlyphAtlas atlas(128, 64);
    const int face = atlas.AddFace(Quicksand());
    const engine::AtlasGlyph* first = atlas.Glyph(face, U'W');
    ASSERT_NE(first, nullptr);
    // A copy, not a reference, because growth changes the texture. The glyph's fields are copied
    // for the same reason, while the pointer itself must stay usable through the growth.
    const auto firstPixels = atlas.Texture().pixels;
    const engine::AtlasGlyph copy = *first;
    const uint64_t version = atlas.Texture().version;
    atlas.Prebake(face, U'A', U'Z');
    EXPECT_GT(atlas.Texture().height, 64);
    EXPECT_NE(atlas.Texture().version, version);
    EXPECT_EQ(first->x, copy.x);
    EXPECT_EQ(first->y, copy.y);
    for (int y = 0; y < copy.height; ++y) {
        for (int x = 0; x < copy.width; ++x) {
            // The old bytes are indexed by the starting width of 128 and the new ones by the
            // current width, so this also relies on growth leaving the width alone.
            ASSERT_EQ(Pixel(atlas, copy.x + x, copy.y + y), firstPixels[static_cast<size_t>((copy.y + y) * 128 + copy.x + x)]);
        }
    }
    // The uv of a glyph follows the atlas's new height.
    const engine::UiRect uv = atlas.Uv(*first);
    EXPECT_NEAR(uv.max.y, static_cast<float>(copy.y + copy.height) / atlas.Texture().height, 1e-6f);
}

TEST(GlyphAtlas, FullAtLargestSizeRefusesGlyphsAndSaysSoOnce) {
    engine::LogCapture log;
    GlyphAtlas atlas(64, 64);
    const int face = atlas.AddFace(Quicksand());
    int refused = 0;
    // Counts a null only when the font has the character, so gaps in the font are not mistaken for
    // a full atlas.
    for (char32_t c = 0x21; c <= 0x17F; ++c) refused += atlas.Glyph(face, c) == nullptr && atlas.Face(face).HasGlyph(c);
    EXPECT_EQ(atlas.Texture().height, GlyphAtlas::kMaxSize);
    EXPECT_GT(refused, 0);
    // Too wide for any shelf.
    GlyphAtlas narrow(16, 16);
    narrow.AddFace(Quicksand());
    // Extra height cannot help a glyph wider than the 16 pixel row, so this is refused too.
    EXPECT_EQ(narrow.Glyph(0, U'W'), nullptr);
    int full = 0;
    for (const auto& line : log.Lines()) full += line.text.starts_with("Glyph atlas is full");
    // The first atlas may refuse many glyphs yet logs one line, and the narrow one adds the
    // second.
    EXPECT_EQ(full, 2) << "once per atlas";
}

TEST(GlyphAtlas, EdgeValuesMoveOutwardAndStayInRange) {
    EXPECT_THROW(GlyphAtlas(0, 64), std::invalid_argument);
    EXPECT_THROW(GlyphAtlas(64, -1), std::invalid_argument);
    // An edge moved outward needs a lower threshold, since the field falls with distance from the
    // glyph. Extreme offsets are held within 0.02 to 0.98.
    EXPECT_NEAR(GlyphAtlas::EdgeValue(0.0f), 128.0f / 255.0f, 1e-6f);
    EXPECT_LT(GlyphAtlas::EdgeValue(0.05f), GlyphAtlas::EdgeValue(0.0f));
    EXPECT_GT(GlyphAtlas::EdgeValue(-0.05f), GlyphAtlas::EdgeValue(0.0f));
    EXPECT_GE(GlyphAtlas::EdgeValue(10.0f), 0.02f);
    EXPECT_LE(GlyphAtlas::EdgeValue(-10.0f), 0.98f);
}

TEST(UiFontFiles, MissingOrBrokenFilesAreNamedAndKeepTheLoadedFonts) {
    const auto dir = std::filesystem::temp_directory_path() / "vc-ui-fonts-test";
    std::filesystem::create_directories(dir);
    std::string error;
    EXPECT_FALSE(engine::UiFonts::Load(dir / "nowhere", error));
    EXPECT_NE(error.find("Quicksand-Bold.ttf"), std::string::npos) << error;

    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // Load reads them.
    std::ofstream(dir / engine::UiFonts::kTextFile) << "not a font at all";
    error.clear();
    EXPECT_FALSE(engine::UiFonts::Load(dir, error));
    EXPECT_NE(error.find("is not a TrueType font"), std::string::npos) << error;
    EXPECT_NE(error.find((dir / engine::UiFonts::kTextFile).string()), std::string::npos) << error;

    ASSERT_TRUE(engine::UiFonts::Load(engine::UiFonts::DefaultFolder(), error)) << error;
    engine::GlyphAtlas* loaded = engine::UiFonts::Atlas();
    EXPECT_FALSE(engine::UiFonts::Load(dir, error));
    // The same pointer shows that the failed load neither replaced nor dropped the atlas; loaded
    // is valid until Unload below.
    EXPECT_EQ(engine::UiFonts::Atlas(), loaded);
    EXPECT_NE(loaded->Glyph(engine::UiFonts::kIconFace, 0xF155), nullptr) << "Font Awesome's dollar sign";
    engine::UiFonts::Unload();
    std::filesystem::remove_all(dir);
}
