// The named collision layers: a fixed set the game relies on, plus any the game adds.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int kDefault = 0;
    static constexpr int kVoxel = 1;
    static constexpr int kPlatform = 2;
    static constexpr int kGround = 3;
    // Layers are bits of a 32-bit mask.
    static constexpr int kCount = 32;

    // The layer of a name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    // The name of a layer, or empty when it has none.
    static std::string LayerToName(int layer);
    // Gives the name the first free layer and returns it; an existing name returns its layer.
    // -1 (logged) for an empty name or when every layer is taken.
    static int AddLayer(std::string_view name);
};

}  // namespace engine
