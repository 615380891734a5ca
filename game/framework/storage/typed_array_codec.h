// Stored text of a typed array: Base64 of the tag byte and each element's 32-bit components.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "game/framework/storage/base64.h"
#include "game/framework/storage/element_traits.h"

namespace Pello::Data {

class TypedArrayCodec {
public:
    template <class T>
    static std::string Encode(const std::vector<T>& array) {
        using Traits = ElementTraits<T>;
        std::vector<std::uint8_t> bytes(array.size() * Traits::kComponents * 4 + 1);
        bytes[0] = static_cast<std::uint8_t>(Traits::kType);
        PackedBytes packer(bytes);
        for (const T& element : array) Traits::Put(packer, element);
        return Base64::Encode(bytes);
    }

    // The length test comes before the type test; a refusal is logged against key and gives an
    // empty array.
    template <class T>
    static std::vector<T> Decode(const std::string& key, std::string_view text) {
        using Traits = ElementTraits<T>;
        auto bytes = Base64::Decode(text);
        const std::ptrdiff_t elementBytes = 4 * Traits::kComponents;
        if (!bytes || (static_cast<std::ptrdiff_t>(bytes->size()) - 1) % elementBytes != 0) {
            engine::Log::Error("Corrupt preference file for " + key);
            return {};
        }
        if ((*bytes)[0] != static_cast<std::uint8_t>(Traits::kType)) {
            engine::Log::Error(key + " is not a " + ArrayTypeName(Traits::kType) + " array");
            return {};
        }
        const std::size_t count = (bytes->size() - 1) / elementBytes;
        std::vector<T> array;
        array.reserve(count);
        PackedBytes reader(*bytes);
        for (std::size_t i = 0; i < count; ++i) array.push_back(Traits::Take(reader));
        return array;
    }
};

}  // namespace Pello::Data
