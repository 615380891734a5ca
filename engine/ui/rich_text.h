// Text with inline sprite markup ("<sprite=0>") turned into the items a label lays out.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace engine {

struct TextItem {
    // The character, or 0 for a sprite.
    char32_t codepoint = 0;
    // The sprite's number, or -1 for a character.
    int sprite = -1;
};

// UTF-8 text to items. A tag names a sprite only when spriteExists says so; an unknown or
// malformed tag stays as its literal characters, so the mistake shows on screen.
std::vector<TextItem> ParseRichText(std::string_view text, const std::function<bool(int)>& spriteExists);

}  // namespace engine
