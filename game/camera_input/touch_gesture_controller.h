// Markers under the fingers, for recordings of play: dots that follow each touch, or hands
// that follow it and press on each touch-down. They sit on an interface canvas, placed from the
// canvas's centre, and never take a touch.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

class TouchGestureController : public engine::Behaviour {
public:
    enum class GestureType { Dot = 0, Hand = 1, Both = 2 };
    // Markers shown at once.
    static constexpr int kMaxMarkers = 2;

    GestureType gestureType = GestureType::Dot;
    std::vector<engine::Ref<engine::RectTransform>> dots;
    std::vector<engine::Ref<engine::RectTransform>> hands;
    std::vector<engine::Ref<engine::RectTransform>> bothGesture;
    // The canvas the markers are on, for its scale.
    engine::Ref<engine::Canvas> canvas;

    const std::vector<engine::Ref<engine::RectTransform>>& ChoosedGestures() const;

    // Every marker hidden, then the first hand shown when the markers are hands.
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void HideAll();
    void Follow(bool pressOnTouchDown);
    void Place(engine::RectTransform& marker, glm::vec2 screenPoint) const;
};
