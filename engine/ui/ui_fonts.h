// The interface's fonts: Quicksand Bold for text and Font Awesome for icons, in one shared atlas.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/ui/glyph_atlas.h"

namespace engine {

class UiFonts {
public:
    UiFonts() = delete;

    static constexpr int kTextFace = 0;
    static constexpr int kIconFace = 1;
    static constexpr const char* kTextFile = "Quicksand-Bold.ttf";
    static constexpr const char* kIconFile = "fontawesome-webfont.ttf";

    // $VOXEL_CREW_FONTS when set, else the fonts folder the build filled.
    static std::filesystem::path DefaultFolder();
    // Reads both files from the folder and bakes the printable ASCII range; on failure keeps what
    // was loaded before and sets error naming the file.
    static bool Load(const std::filesystem::path& folder, std::string& error);
    // The shared atlas; null until Load succeeds.
    static GlyphAtlas* Atlas();
    static void Unload();
    // Moves on with every Load that succeeds and every Unload: the atlas may be another one.
    static uint64_t Generation();
};

}  // namespace engine
