// Handing the level to the carpet and the tufts.
#include "game/site/site_decoration.h"

#include "game/site/carpet_runway.h"
#include "game/site/level_data.h"
#include "game/site/tuft_mask.h"
#include "game/site/tuft_meshes.h"
#include "game/site/tuft_placement.h"

void SiteDecoration::Init(const LevelData& level) {
    // One size serves both the carpet and the tufts, so the two stay in scale with each other.
    const float size = TuftPlacement::SizeFor(level);
    if (CarpetRunway* runway = carpet.Get()) runway->Init(level, size);
    TuftMask* mask = tufts.Get();
    // The carpet is already set up by now. The tuft cells are laid out from the dot texture's
    // dimensions, so a mask without one is passed over.
    if (!mask || !mask->dotTexture) return;
    mask->tuftMeshes = TuftMeshes::For(level.GroundColor);
    mask->tuftScale = size;
    mask->Open(TuftPlacement::Cells(level, mask->dotTexture->Width(), mask->dotTexture->Height(), mask->cellSize));
}
