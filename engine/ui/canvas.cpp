// Canvas scaling and the list of canvases to draw.
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"

namespace engine {

// Computes how many screen pixels one canvas unit covers, and gathers the canvases that start a
// tree of their own. Enabling and disabling keep a registry up to date, and RootCanvases filters
// and sorts that registry on each call, returning a fresh list.
float Canvas::ScaleFactor(glm::vec2 screen) const {
    // A scale of 1 here keeps the logarithms finite and the division in Size away from zero.
    if (screen.x <= 0.0f || screen.y <= 0.0f || referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) {
        return 1.0f;
    }
    // Blending in log space: halfway between a 2x and a 0.5x fit is 1x, not 1.25x.
    const float byWidth = std::log2(screen.x / referenceResolution.x);
    const float byHeight = std::log2(screen.y / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // For a 2160x1920 screen and a 1080x1920 reference, byWidth is 1 and byHeight 0, so a match of
    // 0.5 gives 2^0.5, about 1.41.
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

glm::vec2 Canvas::ScreenSize() const {
    if (const Platform* platform = Platform::Current()) {
        return {static_cast<float>(platform->ScreenWidth()), static_cast<float>(platform->ScreenHeight())};
    }
    return referenceResolution;
}

void Canvas::OnEnable() { ComponentRegistry<Canvas>::Add(this); }

void Canvas::OnDisable() { ComponentRegistry<Canvas>::Remove(this); }

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> roots;
    if (!World::Exists()) return roots;
    for (Canvas* canvas : ComponentRegistry<Canvas>::Items()) {
        const Transform* parent = canvas->transform().Parent();
        // The search starts at the parent because one from the canvas's own object would find the
        // canvas itself.
        if (parent && parent->gameObject().GetComponentInParent<Canvas>()) continue;
        roots.push_back(canvas);
    }
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return roots;
}

}  // namespace engine
