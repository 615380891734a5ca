// The root of an interface tree: a reference resolution scaled to the screen by matching its
// width, its height or a blend of both, as phone games do.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"

namespace engine {

class Canvas final : public Behaviour {
public:
    // Layouts are authored for this many canvas units.
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    // 0 keeps the reference width across the screen, 1 its height; between, a geometric blend.
    // Width by default: portrait layouts must fit across, and taller phones just add sky.
    float matchWidthOrHeight = 0.0f;
    // Higher draws later, on top, and is hit first.
    int sortOrder = 0;

    // Screen pixels per canvas unit.
    float ScaleFactor(glm::vec2 screen) const;
    // The canvas in its own units on a screen of that many pixels.
    glm::vec2 Size(glm::vec2 screen) const { return screen / ScaleFactor(screen); }

    // The current platform's screen in pixels; the reference resolution when there is none.
    glm::vec2 ScreenSize() const;
    // Active, enabled canvases not inside another canvas, in draw order (sort order, then the
    // order they were enabled in).
    static std::vector<Canvas*> RootCanvases();

    // Listed while enabled, so finding the canvases never walks the scene.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
