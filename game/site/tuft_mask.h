// A mask of ground cells, kept in a readable texture, that stands a tuft of grass or a flower on
// every marked cell: the tufts share one material (the mask's colour) and a few meshes, so the
// renderer draws each kind as one instanced batch.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

class TuftMask : public engine::Behaviour {
public:
    // Shared by every tuft: white, and see-through while closed.
    std::shared_ptr<engine::Material> dotMaterial;
    // One pixel per cell, row by row from the bottom: opaque black where a tuft stands.
    std::shared_ptr<engine::Texture> dotTexture;
    // Parent of the tufts, centred on the site; off while the mask is closed.
    engine::Ref<engine::Transform> visual;
    // The kinds of tuft; a cell picks one by its own hash.
    std::vector<std::shared_ptr<engine::Mesh>> tuftMeshes;
    // World units per cell, and the tufts' size.
    float cellSize = 0.5f;
    float tuftScale = 1.0f;

    // Hides every tuft: the colour goes transparent white.
    void Close();
    // Marks cell (x, y) as the pixel with index x * width + y (row x, column y) and clears the
    // others; cells outside the texture are skipped with an error line. Then the marked cells
    // get their tufts and the colour goes opaque white.
    void Open(const std::vector<glm::ivec2>& coords);

    // Where a cell's middle lies in the visual's frame: columns along x, rows along z.
    glm::vec3 CellCentre(int row, int column) const;
    int TuftCount() const { return static_cast<int>(tufts_.size()); }
    const std::vector<engine::Ref<engine::GameObject>>& Tufts() const { return tufts_; }

private:
    void MarkCells(const std::vector<glm::ivec2>& coords);
    void StandTufts();

    std::vector<engine::Ref<engine::GameObject>> tufts_;
};
