// Loading of the two interface fonts into the shared atlas.
#include "engine/ui/ui_fonts.h"

#include <cstdlib>
#include <memory>

namespace engine {

namespace {

// Holds one atlas and one generation counter for the whole program, both as function-local statics
// created on first use. Loading builds a complete new atlas before swapping it in, and both
// loading and unloading advance the counter so that cached layouts can tell they are stale.
std::unique_ptr<GlyphAtlas>& Shared() {
    static std::unique_ptr<GlyphAtlas> atlas;
    return atlas;
}

uint64_t& GenerationSlot() {
    static uint64_t generation = 0;
    return generation;
}

}  // namespace

std::filesystem::path UiFonts::DefaultFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* folder = std::getenv("VOXEL_CREW_FONTS"); folder && *folder) return folder;
    return VC_FONT_DIR;
}

bool UiFonts::Load(const std::filesystem::path& folder, std::string& error) {
    std::shared_ptr<const FontFace> text = FontFace::Load(folder / kTextFile, error);
    if (!text) return false;
    std::shared_ptr<const FontFace> icons = FontFace::Load(folder / kIconFile, error);
    if (!icons) return false;
    auto atlas = std::make_unique<GlyphAtlas>();
    // Text first, then icons, matching the face numbers kTextFace = 0 and kIconFace = 1.
    atlas->AddFace(std::move(text));
    atlas->AddFace(std::move(icons));
    atlas->Prebake(kTextFace, U' ', U'~');
    // The swap destroys the earlier atlas, so pointers obtained from Atlas() before it must not be
    // kept.
    Shared() = std::move(atlas);
    ++GenerationSlot();
    return true;
}

GlyphAtlas* UiFonts::Atlas() {
    return Shared().get();
}

void UiFonts::Unload() {
    Shared().reset();
    ++GenerationSlot();
}

uint64_t UiFonts::Generation() { return GenerationSlot(); }

}  // namespace engine
