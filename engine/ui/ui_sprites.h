// The numbered sprites that "<sprite=N>" in text refers to, shared by every label.
#pragma once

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
};

}  // namespace engine
