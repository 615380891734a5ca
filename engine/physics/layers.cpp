// Layer names: the built-in four and the ones added at run time.
#include "engine/physics/layers.h"

#include <array>

#include "engine/core/log.h"

namespace engine {

namespace {

// Keeps the layer names in one table indexed by layer number, where an empty string marks a free
// layer. Lookups scan it from 0, and adding a name fills the first gap. The table is built on
// first use, so it is ready even for calls made while other statics are being set up.
std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> n;
        n[Layers::kDefault] = "Default";
        n[Layers::kVoxel] = "Voxel";
        n[Layers::kPlatform] = "Platform";
        n[Layers::kGround] = "Ground";
        return n;
    }();
    return names;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    // Free slots hold empty strings, so without this check an empty name would match the first
    // free layer.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kCount; ++i) {
        if (names[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    return Names()[static_cast<size_t>(layer)];
}

int Layers::AddLayer(std::string_view name) {
    if (name.empty()) {
        Log::Error("Layer name must not be empty");
        return -1;
    }
    // Looking first keeps each name on a single layer.
    if (const int existing = NameToLayer(name); existing >= 0) return existing;
    auto& names = Names();
    for (int i = 0; i < kCount; ++i) {
        if (names[static_cast<size_t>(i)].empty()) {
            names[static_cast<size_t>(i)] = std::string(name);
            return i;
        }
    }
    Log::Error("No free layer left for '" + std::string(name) + "'");
    return -1;
}

}  // namespace engine
