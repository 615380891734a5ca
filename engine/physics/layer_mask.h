// A set of collision layers as bits; ray casts and contacts take one.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask None() { return {0u}; }
    static constexpr LayerMask All() { return {~0u}; }
    // Out-of-range layers give an empty mask.
    static constexpr LayerMask Of(int layer) {
        return {layer >= 0 && layer < 32 ? 1u << layer : 0u};
    }
    // The layers of these names; an unknown name is logged and adds nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (Of(layer).bits & bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
