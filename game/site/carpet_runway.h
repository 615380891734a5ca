// The red carpet from the machine to the building's front door: laid out for the level, the
// machine rises in when the finale starts and rolls the carpet out in a few runs once the level
// is complete; the cloth stretches from the machine's mouth to the roll at its front edge.
#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/routine.h"

class CarpetController;
class LevelData;

class CarpetRunway : public engine::Behaviour {
public:
    static constexpr float kHalfWidth = 1.3f;
    // Shortest and longest carpet; between them it starts a little short of where the pile stood.
    static constexpr float kMinLength = 4.0f;
    static constexpr float kMaxLength = 12.0f;
    static constexpr float kPileClearance = 4.0f;
    static constexpr float kClothHeight = 0.04f;
    // Cloth already out under the pusher before the first run.
    static constexpr float kLip = 1.3f;
    static constexpr float kRollRadiusFull = 0.45f;
    static constexpr float kRollRadiusEmpty = 0.16f;
    static constexpr float kRiseSeconds = 0.4f;
    // World units of the cloth's pattern per texture repeat.
    static constexpr float kPatternLength = 1.0f;

    engine::Ref<CarpetController> machine;
    // What rises in when the finale starts: the machine, the cloth and its roll.
    engine::Ref<engine::Transform> body;
    // Parent of the machine's carpetParent, stretched along z so one run moves the carpet's
    // front edge by a step of the runway.
    engine::Ref<engine::Transform> track;
    engine::Ref<engine::MeshRenderer> cloth;
    engine::Ref<engine::Transform> roll;
    int rollSteps = 3;
    // From the machine's mouth to the building's front, in world units.
    float length = kMaxLength;
    // The whole runway's scale: bigger sites are seen from farther away.
    float size = 1.0f;

    // The z of the building's front wall facing the machine, where the carpet ends.
    static float FrontOf(const LevelData& level);
    // How long the carpet is, given where it ends.
    static float LengthFor(const LevelData& level, float front);

    void Awake() override;
    void LateUpdate() override;

    // Lays the runway out for the level at this size, rolled up and out of sight.
    void Init(const LevelData& level, float runwaySize = 1.0f);
    void Rise();
    void RollOut();
    // How far the cloth reaches from the machine's mouth in world units: Lip() rolled up, length
    // rolled out.
    float RolledLength() const;
    float Lip() const { return kLip * size; }

private:
    engine::Routine RollOutRoutine();
    // Along the runway's own axis, in its own units.
    void ShapeCloth(float rolled);
    void PlaceRoll(float rolled);

    std::shared_ptr<engine::Mesh> clothMesh_;
    float shaped_ = -1.0f;
    bool rolling_ = false;
};
