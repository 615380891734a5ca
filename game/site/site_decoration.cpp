// Handing the level to the carpet and the tufts.
#include "game/site/site_decoration.h"

#include <algorithm>

#include "game/site/carpet_runway.h"
#include "game/site/level_data.h"
#include "game/site/tuft_mask.h"
#include "game/site/tuft_meshes.h"
#include "game/site/tuft_placement.h"

void SiteDecoration::Init(const LevelData& level) {
    if (CarpetRunway* runway = carpet.Get()) runway->Init(level);
    TuftMask* mask = tufts.Get();
    if (!mask || !mask->dotTexture) return;
    mask->tuftMeshes = TuftMeshes::For(level.GroundColor);
    mask->tuftScale = TuftScaleFor(level);
    mask->Open(TuftPlacement::Cells(level, mask->dotTexture->Width(), mask->dotTexture->Height(), mask->cellSize));
}

float SiteDecoration::TuftScaleFor(const LevelData& level) {
    const glm::vec2 half = TuftPlacement::SiteHalf(level);
    return std::clamp(0.9f + std::max(half.x, half.y) / 40.0f, 1.0f, 1.6f);
}
