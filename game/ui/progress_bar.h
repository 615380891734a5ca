// A bar that eases to the share it is given: by its image's fill amount, or by resizing the
// image between its empty and full ends.
#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

class ProgressBar : public engine::Behaviour {
public:
    static constexpr float kEaseTime = 0.25f;

    float Percent = 0.0f;
    float VisualPercent = 0.0f;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::RectTransform> minPoint;
    engine::Ref<engine::RectTransform> maxPoint;
    bool isVertical = false;
    bool isFilled = true;
    std::function<void(bool isInstant, float percent)> OnPercentUpdate;

    // Clamped to 0..1; a later call takes over from the share shown at that moment.
    void SetPercent(float val, bool isInstant);
    // Between the two ends, at the share shown, in canvas units; the origin without the ends.
    glm::vec2 LivePosition() const;

private:
    void Show(float p);
};
