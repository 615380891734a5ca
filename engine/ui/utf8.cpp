// A strict UTF-8 decoder: overlong forms, surrogates and cut sequences become U+FFFD.
#include "engine/ui/utf8.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of the sequence a lead byte opens and the bits it carries; 0 for a byte that cannot lead.
int SequenceLength(unsigned char lead, char32_t& bits) {
    if (lead < 0x80) return bits = lead, 1;
    if ((lead & 0xE0) == 0xC0) return bits = lead & 0x1F, 2;
    if ((lead & 0xF0) == 0xE0) return bits = lead & 0x0F, 3;
    if ((lead & 0xF8) == 0xF0) return bits = lead & 0x07, 4;
    return 0;
}

bool Valid(char32_t c, int length) {
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    return c >= kMinimum[length] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        char32_t c = 0;
        const int length = SequenceLength(static_cast<unsigned char>(text[i]), c);
        if (length == 0) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        int read = 1;
        while (read < length && i + read < text.size() && (static_cast<unsigned char>(text[i + read]) & 0xC0) == 0x80) {
            c = (c << 6) | (static_cast<unsigned char>(text[i + read]) & 0x3F);
            ++read;
        }
        out.push_back(read == length && Valid(c, length) ? c : kReplacement);
        i += static_cast<size_t>(read);
    }
    return out;
}

}  // namespace engine
