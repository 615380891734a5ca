// Appending quads and opening a new draw only when the texture changes.
#include "engine/ui/ui_draw_list.h"

namespace engine {

// Collects quads as four vertices and six indices each, and groups them into draw commands. Each
// command covers a run of indices, and quads stay in the order they were added. Clearing empties
// all three lists together, because indices and commands refer to positions in the others.
void UiDrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
}

void UiDrawList::AddQuad(const std::array<UiVertex, 4>& corners, UiShape shape, const UiTexture* texture) {
    const bool samples = shape == UiShape::Field;
    const UiTexture* wanted = samples ? texture : nullptr;
    // A command without a texture takes on the first one that arrives: solid, field A, field A
    // share one draw, and a following field B opens the next.
    if (commands_.empty() || (wanted && commands_.back().texture && commands_.back().texture != wanted)) {
        commands_.push_back({wanted, static_cast<uint32_t>(indices_.size()), 0});
    } else if (wanted) {
        commands_.back().texture = wanted;
    }
    const auto base = static_cast<uint32_t>(vertices_.size());
    for (UiVertex v : corners) {
        v.shape = static_cast<float>(shape);
        vertices_.push_back(v);
    }
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
    commands_.back().indexCount += 6;
}

}  // namespace engine
