// Layer masks from layer names.
#include "engine/physics/layer_mask.h"

#include <string>

#include "engine/core/log.h"
#include "engine/physics/layers.h"

namespace engine {

// Looks each name up in Layers and ors its bit into an empty mask: names on layers 0 and 3 give 9,
// repeats change nothing, and an empty list matches no layer.
LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (std::string_view name : names) {
        const int layer = Layers::NameToLayer(name);
        if (layer < 0) {
            Log::Error("Unknown layer '" + std::string(name) + "'");
            continue;
        }
        mask.bits |= Of(layer).bits;
    }
    return mask;
}

}  // namespace engine
