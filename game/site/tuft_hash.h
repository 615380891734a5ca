// A cell's own random numbers: the same tufts stand on the same level every time, and the game's
// seeded generator is left alone, so runs stay the same with or without decoration.
#pragma once

#include <cstddef>
#include <cstdint>

class TuftHash {
public:
    TuftHash() = delete;

    static constexpr uint32_t Mix(uint32_t h) {
        h ^= h >> 16;
        h *= 0x7feb352dU;
        h ^= h >> 15;
        h *= 0x846ca68bU;
        h ^= h >> 16;
        return h;
    }
    static constexpr uint32_t Of(int row, int column) {
        return Mix(static_cast<uint32_t>(row) * 0x9e3779b1U ^ Mix(static_cast<uint32_t>(column) + 0x632be5abU));
    }
    // The n-th number of the cell, in [0, 1).
    static constexpr float Unit(uint32_t seed, uint32_t n) {
        return static_cast<float>(Mix(seed + n * 0x68e31da4U) >> 8) * (1.0f / 16777216.0f);
    }
    static constexpr size_t Kind(uint32_t seed, size_t kinds) {
        return kinds == 0 ? 0 : static_cast<size_t>(Mix(seed ^ 0xb5297a4dU) % kinds);
    }
};
