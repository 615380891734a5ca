// The numbered sprites that "<sprite=N>" in text refers to, shared by every label.
#pragma once

#include <cstdint>

#include "engine/ui/ui_sprite.h"

namespace engine {

class UiSprites {
public:
    UiSprites() = delete;

    // Throws std::invalid_argument for a negative index.
    static void Set(int index, UiSprite sprite);
    // Null when nothing is set at the index.
    static const UiSprite* Get(int index);
    static void Clear();
    // Moves on with every Set and Clear, so a layout worked out with the table can be kept.
    static uint64_t Generation();
};

}  // namespace engine
