// The tuft mask as an editor would have set it up: a 256-cell-square mask of half-unit cells
// round the origin, its shared material, and the visual the tufts stand under.
#include <memory>

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "game/site/decoration_templates.h"
#include "game/site/tuft_mask.h"

namespace {

constexpr int kMaskCells = 256;
constexpr float kCellSize = 0.5f;

}  // namespace

void DecorationTemplates::BuildTufts(engine::GameObject& root) {
    auto* mask = root.AddComponent<TuftMask>();
    mask->dotMaterial = std::make_shared<engine::Material>("Tuft", engine::Color(1.0f));
    // Small and many: their shadows would be specks that cost a pass.
    mask->dotMaterial->SetCastsShadows(false);
    mask->dotTexture = std::make_shared<engine::Texture>(kMaskCells, kMaskCells);
    mask->dotTexture->SetBilinear(false);
    mask->visual = &engine::GameObject::Create("Visual", &root.transform())->transform();
    mask->cellSize = kCellSize;
    mask->Close();
}
