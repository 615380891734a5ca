// Writing the mask and standing a tuft on each marked cell, jittered and turned by the cell's hash.
#include "game/site/tuft_mask.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "game/site/tuft_hash.h"
#include "game/site/tuft_placement.h"

namespace {

// Only alpha tells the two apart: StandTufts skips a pixel whose alpha is 0 and never looks at its
// colour.
const engine::Color32 kMarked{0, 0, 0, 255};
const engine::Color32 kClear{0, 0, 0, 0};

}  // namespace

// The tufts and the mask's pixels are kept, so TuftCount does not fall to zero here; the next Open
// replaces both.
void TuftMask::Close() {
    if (dotMaterial) dotMaterial->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    // A see-through tuft still costs a draw.
    if (engine::Transform* v = visual.Get()) v->gameObject().SetActive(false);
}

// MarkCells must run before StandTufts, which reads its cells back from the texture. Without a
// texture the call changes nothing, so earlier tufts stay.
void TuftMask::Open(const std::vector<glm::ivec2>& coords) {
    if (!dotTexture) {
        engine::Log::Error("TuftMask.Open: no dot texture");
        return;
    }
    MarkCells(coords);
    StandTufts();
    if (dotMaterial) dotMaterial->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    if (engine::Transform* v = visual.Get()) v->gameObject().SetActive(true);
}

void TuftMask::MarkCells(const std::vector<glm::ivec2>& coords) {
    const int width = dotTexture->Width(), height = dotTexture->Height();
    std::vector<engine::Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height), kClear);
    int outside = 0;
    for (const glm::ivec2& cell : coords) {
        // x is a row and y a column, so x is checked against the height and y against the width.
        if (cell.x < 0 || cell.x >= height || cell.y < 0 || cell.y >= width) {
            ++outside;
            continue;
        }
        // With a width of 64, cell (2, 5) becomes pixel 133, and StandTufts gets it back as 133 /
        // 64 = 2 and 133 % 64 = 5. A cell listed twice marks one pixel and so gets one tuft.
        pixels[static_cast<size_t>(cell.x) * static_cast<size_t>(width) + static_cast<size_t>(cell.y)] = kMarked;
    }
    if (outside > 0) {
        engine::Log::Error("TuftMask.Open: " + std::to_string(outside) + " cells lie outside the " + std::to_string(width) +
                           "x" + std::to_string(height) + " mask; skipped");
    }
    dotTexture->SetPixels(std::move(pixels));
    dotTexture->Apply();
}

glm::vec3 TuftMask::CellCentre(int row, int column) const {
    if (!dotTexture) return glm::vec3(0.0f);
    const glm::vec2 c = TuftPlacement::CellCentre(row, column, dotTexture->Width(), dotTexture->Height(), cellSize);
    return {c.x, 0.0f, c.y};
}

void TuftMask::StandTufts() {
    // The old tufts go before the early return below, so an Open without a parent or meshes leaves
    // none standing.
    for (const auto& ref : tufts_) {
        if (engine::GameObject* tuft = ref.Get()) engine::World::Current().Destroy(tuft);
    }
    tufts_.clear();
    engine::Transform* parent = visual.Get();
    if (!parent || tuftMeshes.empty()) return;
    const int width = dotTexture->Width();
    const auto& pixels = dotTexture->GetPixels();
    for (size_t i = 0; i < pixels.size(); ++i) {
        if (pixels[i].a == 0) continue;
        const int row = static_cast<int>(i) / width, column = static_cast<int>(i) % width;
        const uint32_t seed = TuftHash::Of(row, column);
        engine::GameObject* tuft = engine::GameObject::Create("Tuft", parent);
        // Number 0 of the cell's hash already decided in TuftPlacement::Cells whether it grows,
        // and is low for the cells that do; drawing from 1 up keeps that bias out of the look. The
        // jitter reaches at most 0.4 of a cell from the middle, so a tuft's foot point stays in
        // its own cell.
        const glm::vec2 jitter(TuftHash::Unit(seed, 1) - 0.5f, TuftHash::Unit(seed, 2) - 0.5f);
        tuft->transform().SetLocalPosition(CellCentre(row, column) + glm::vec3(jitter.x, 0.0f, jitter.y) * (0.8f * cellSize));
        tuft->transform().SetLocalEulerAngles({0.0f, 360.0f * TuftHash::Unit(seed, 3), 0.0f});
        // Between 0.8 and 1.25 times tuftScale.
        tuft->transform().SetLocalScale(glm::vec3(tuftScale * (0.8f + 0.45f * TuftHash::Unit(seed, 4))));
        auto* renderer = tuft->AddComponent<engine::MeshRenderer>();
        renderer->SetMesh(tuftMeshes[TuftHash::Kind(seed, tuftMeshes.size())]);
        renderer->SetSharedMaterial(dotMaterial);
        tufts_.emplace_back(tuft);
    }
}
