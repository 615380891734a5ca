// Packing and unpacking of stored text arrays.
#include "game/framework/storage/string_array_codec.h"

#include <cstdint>

#include "engine/core/log.h"
#include "game/framework/storage/array_type.h"
#include "game/framework/storage/base64.h"
#include "game/framework/storage/utf16_units.h"

namespace Pello::Data {
namespace {

// Packs texts as a Base64 header of the tag and one length byte per text, then "|" and the texts
// end to end; Decode cuts them apart again by those lengths. The limit is 255 because each length
// must fit one byte.
constexpr std::size_t kMaxUnits = 255;
// The Base64 of the tag byte alone takes four characters, so an earlier separator is damage.
constexpr std::size_t kFirstSeparator = 4;

std::vector<std::string> Corrupt(const std::string& key) {
    engine::Log::Error("Corrupt preference file for " + key);
    return {};
}

}  // namespace

std::optional<std::string> StringArrayCodec::Encode(const std::string& key,
                                                    const std::vector<const std::string*>& texts) {
    // The extra first byte is the tag, so text i has its length at i + 1. For "ab" and "c" the
    // bytes 3, 2, 1 encode to "AwIB", and the result is "AwIB|abc".
    std::vector<std::uint8_t> lengths(texts.size() + 1);
    lengths[0] = static_cast<std::uint8_t>(ArrayType::String);
    std::string joined;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i] == nullptr) {
            engine::Log::Error("Can't save null entries in the string array when setting " + key);
            return std::nullopt;
        }
        const std::size_t units = Utf16Units::Count(*texts[i]);
        if (units > kMaxUnits) {
            engine::Log::Error("Strings cannot be longer than 255 characters when setting " + key);
            return std::nullopt;
        }
        lengths[i + 1] = static_cast<std::uint8_t>(units);
        joined += *texts[i];
    }
    return Base64::Encode(lengths) + "|" + joined;
}

std::vector<std::string> StringArrayCodec::Decode(const std::string& key, std::string_view text) {
    // Base64 has no "|", so the first one ends the header, and texts may contain "|" themselves.
    const std::size_t separator = text.find('|');
    if (separator == std::string_view::npos || separator < kFirstSeparator) return Corrupt(key);
    const auto lengths = Base64::Decode(text.substr(0, separator));
    if (!lengths || lengths->empty()) return Corrupt(key);
    if ((*lengths)[0] != static_cast<std::uint8_t>(ArrayType::String)) {
        engine::Log::Error(key + " is not a string array");
        return {};
    }
    std::vector<std::string> texts;
    texts.reserve(lengths->size() - 1);
    std::size_t pos = separator + 1;
    for (std::size_t i = 1; i < lengths->size(); ++i) {
        // Lengths are in UTF-16 units but pos and end are byte offsets, so Advance has to walk the
        // text; adding the length to pos would cut non-ASCII texts short.
        const auto end = Utf16Units::Advance(text, pos, (*lengths)[i]);
        if (!end) return Corrupt(key);
        texts.emplace_back(text.substr(pos, *end - pos));
        pos = *end;
    }
    return texts;
}

}  // namespace Pello::Data
