// The cross-hair the player steers: follows the cannon's aim point, unscaled by the aim's frame,
// and shown only while the cannon can fire.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "game/bonus/bonus_area_controller.h"

class BonusAimMarker : public engine::Behaviour {
public:
    engine::Ref<BonusAreaController> area;
    engine::Ref<engine::MeshRenderer> cross;

    void LateUpdate() override {
        const BonusAreaController* cannon = area.Get();
        const engine::Transform* target = cannon ? cannon->followTarget.Get() : nullptr;
        if (target) transform().SetPosition(target->Position());
        if (engine::MeshRenderer* shown = cross.Get()) shown->SetEnabled(target && cannon->canRun);
    }
};
