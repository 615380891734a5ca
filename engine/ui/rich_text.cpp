// The "<sprite=N>" tag reader.
#include "engine/ui/rich_text.h"

#include <string>

#include "engine/ui/utf8.h"

namespace engine {

namespace {

constexpr std::u32string_view kOpen = U"<sprite=";
// Keeps the number far from overflow; no table is that large.
constexpr size_t kMaxDigits = 6;

// The sprite number of a tag starting at `at`, and its length; -1 when there is no valid tag.
int ReadTag(const std::u32string& text, size_t at, size_t& length) {
    if (text.compare(at, kOpen.size(), kOpen) != 0) return -1;
    size_t i = at + kOpen.size();
    int number = 0;
    size_t digits = 0;
    for (; i < text.size() && text[i] >= U'0' && text[i] <= U'9' && digits < kMaxDigits; ++i, ++digits) {
        number = number * 10 + static_cast<int>(text[i] - U'0');
    }
    if (digits == 0 || i >= text.size() || text[i] != U'>') return -1;
    length = i + 1 - at;
    return number;
}

}  // namespace

std::vector<TextItem> ParseRichText(std::string_view text, const std::function<bool(int)>& spriteExists) {
    const std::u32string chars = DecodeUtf8(text);
    std::vector<TextItem> items;
    items.reserve(chars.size());
    for (size_t i = 0; i < chars.size();) {
        size_t length = 0;
        const int sprite = chars[i] == U'<' ? ReadTag(chars, i, length) : -1;
        if (sprite >= 0 && spriteExists(sprite)) {
            items.push_back({0, sprite});
            i += length;
        } else {
            items.push_back({chars[i], -1});
            ++i;
        }
    }
    return items;
}

}  // namespace engine
