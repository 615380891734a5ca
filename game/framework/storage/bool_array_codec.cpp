// Packing and unpacking of stored bool arrays.
#include "game/framework/storage/bool_array_codec.h"

#include <cstdint>

#include "engine/core/log.h"
#include "game/framework/storage/array_type.h"
#include "game/framework/storage/base64.h"
#include "game/framework/storage/packed_bytes.h"

namespace Pello::Data {
namespace {

// Converts a bool array to and from text by way of a byte buffer: a header of this size, then the
// bits, lowest bit first. The count is stored because the last byte may be only partly used, so
// the length can't be told from the bytes alone. Decoding checks the size and tag before it takes
// the count.
constexpr std::size_t kHeader = 5;

}  // namespace

std::string BoolArrayCodec::Encode(const std::vector<bool>& array) {
    // Rounds up to whole bytes: 9 elements take 2 bytes after the header, 7 in all. The bytes
    // start at zero, so only true elements need writing.
    std::vector<std::uint8_t> bytes((array.size() + 7) / 8 + kHeader);
    bytes[0] = static_cast<std::uint8_t>(ArrayType::Bool);
    for (std::size_t i = 0; i < array.size(); ++i) {
        if (array[i]) bytes[kHeader + i / 8] |= static_cast<std::uint8_t>(1u << (i % 8));
    }
    PackedBytes packer(bytes);
    packer.PutInt32(static_cast<std::int32_t>(array.size()));
    return Base64::Encode(bytes);
}

std::vector<bool> BoolArrayCodec::Decode(const std::string& key, std::string_view text) {
    auto bytes = Base64::Decode(text);
    if (!bytes || bytes->size() < kHeader) {
        engine::Log::Error("Corrupt preference file for " + key);
        return {};
    }
    if ((*bytes)[0] != static_cast<std::uint8_t>(ArrayType::Bool)) {
        engine::Log::Error(key + " is not a boolean array");
        return {};
    }
    PackedBytes reader(*bytes);
    const std::int32_t count = reader.TakeInt32();
    // Checked before the cast below, which would turn a negative count into a huge size.
    if (count < 0) {
        engine::Log::Error("Corrupt preference file for " + key);
        return {};
    }
    std::vector<bool> array(static_cast<std::size_t>(count), false);
    const std::size_t stored = (bytes->size() - kHeader) * 8;
    // Stops at whichever ends first: a count of 12 with one stored byte reads 8 bits and leaves
    // the last 4 false.
    for (std::size_t i = 0; i < array.size() && i < stored; ++i) {
        array[i] = ((*bytes)[kHeader + i / 8] >> (i % 8)) & 1u;
    }
    return array;
}

}  // namespace Pello::Data
