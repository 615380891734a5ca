// Framing of data files.
#include "game/framework/storage/data_file_envelope.h"

#include <algorithm>
#include <array>

namespace Pello::Data {
namespace {

// Wraps an object's encoded fields in a frame and takes it apart again. Unpacking goes from front
// to back, checking the size before each part is read, because the place of the version depends on
// the tag length found earlier. It doesn't judge the tag or version, but hands them to the caller.
constexpr std::array<std::uint8_t, 4> kMagic = {'Q', 'Z', 'D', 1};

void PutLittle(std::vector<std::uint8_t>& out, std::uint32_t value, int byteCount) {
    // Shifting makes the order independent of the machine: 0x0102 in two bytes is written as 02
    // 01.
    for (int i = 0; i < byteCount; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint32_t TakeLittle(std::span<const std::uint8_t> bytes, std::size_t at, int byteCount) {
    std::uint32_t value = 0;
    for (int i = 0; i < byteCount; ++i) value |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
    return value;
}

}  // namespace

std::vector<std::uint8_t> DataFileEnvelope::Pack(std::string_view tag, std::uint32_t version,
                                                 const std::vector<std::uint8_t>* fields) {
    std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
    PutLittle(out, static_cast<std::uint32_t>(tag.size()), 2);
    out.insert(out.end(), tag.begin(), tag.end());
    PutLittle(out, version, 4);
    // Keeps a null object apart from one with an empty field list, which is stored as present.
    out.push_back(fields != nullptr ? 1 : 0);
    if (fields != nullptr) out.insert(out.end(), fields->begin(), fields->end());
    return out;
}

std::optional<DataFileEnvelope::Contents> DataFileEnvelope::Unpack(std::span<const std::uint8_t> bytes) {
    // The size test comes first, so the comparison and the length read below stay within the
    // bytes.
    if (bytes.size() < kMagic.size() + 2 || !std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) {
        return std::nullopt;
    }
    const std::size_t tagLength = TakeLittle(bytes, kMagic.size(), 2);
    const std::size_t versionAt = kMagic.size() + 2 + tagLength;
    // The 5 covers the version and the present byte. A tag of 3 bytes puts the version at 9, so at
    // least 14 bytes are needed.
    if (bytes.size() < versionAt + 5) return std::nullopt;
    Contents contents;
    contents.tag.assign(bytes.begin() + kMagic.size() + 2, bytes.begin() + versionAt);
    contents.version = TakeLittle(bytes, versionAt, 4);
    const std::uint8_t present = bytes[versionAt + 4];
    if (present > 1) return std::nullopt;
    contents.present = present == 1;
    // Only a view, unlike the copied tag, so the caller must keep the bytes alive while using it.
    contents.fields = bytes.subspan(versionAt + 5);
    if (!contents.present && !contents.fields.empty()) return std::nullopt;
    return contents;
}

}  // namespace Pello::Data
