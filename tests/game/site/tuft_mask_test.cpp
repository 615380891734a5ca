// The tuft mask: which pixel a cell marks, one tuft per marked cell where the cell lies, the
// mask's colour when opened and closed, and cells outside the mask refused without harm.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "game/site/decoration_templates.h"
#include "game/site/tuft_mask.h"
#include "game/site/tuft_meshes.h"
#include "tests/game/headless_scene.h"

namespace {

// Each test works on a fresh mask made from its template, which starts closed. Open marks one
// pixel per cell and stands one tuft there, Close hides them again, and the tests compare the
// texture, the material's alpha and the tuft objects, which have to agree.
class Tufts : public HeadlessScene {
protected:
    Tufts() : HeadlessScene(3) {}
    void SetUp() override {
        HeadlessScene::SetUp();
        DecorationTemplates::Register(runtime.world().Templates());
        mask = engine::Instantiate(DecorationTemplates::kTufts)->GetComponent<TuftMask>();
        // The tests call Open directly, so the meshes for the tufts are supplied here first.
        mask->tuftMeshes = TuftMeshes::For({0.5f, 0.8f, 0.2f, 1.0f});
    }
    // Counts pixels by alpha alone, since a marked pixel is opaque black and an unmarked one is
    // transparent black.
    static int Marked(const engine::Texture& texture) {
        int n = 0;
        for (const engine::Color32& p : texture.GetPixels()) n += p.a > 0 ? 1 : 0;
        return n;
    }
    TuftMask* mask = nullptr;
};

TEST_F(Tufts, StartClosed) {
    // Closed means alpha 0. The colour itself stays white, so opening only has to raise the alpha.
    EXPECT_EQ(mask->dotMaterial->GetColor(), glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
    EXPECT_FALSE(mask->visual->gameObject().ActiveSelf());
    EXPECT_EQ(mask->TuftCount(), 0);
}

TEST_F(Tufts, CellTwoFiveOfAThousandTwentyFourWideMaskIsPixel2053) {
    // A cell is given as row, then column, so on a mask 1024 wide cell (2, 5) is pixel 2 * 1024 +
    // 5 = 2053. The width differs from the height so that a mix-up of the two would show.
    mask->dotTexture = std::make_shared<engine::Texture>(1024, 8);
    mask->Open({{2, 5}});
    const auto& pixels = mask->dotTexture->GetPixels();
    EXPECT_EQ(pixels[2053], (engine::Color32{0, 0, 0, 255}));
    // GetPixel takes the column first, the reverse of a cell's order.
    EXPECT_EQ(mask->dotTexture->GetPixel(5, 2), (engine::Color32{0, 0, 0, 255})) << "column 5 of row 2";
    EXPECT_EQ(Marked(*mask->dotTexture), 1);
    EXPECT_EQ(pixels[0], (engine::Color32{0, 0, 0, 0})) << "the rest transparent black";
    EXPECT_EQ(mask->dotMaterial->GetColor(), glm::vec4(1.0f));
    EXPECT_TRUE(mask->visual->gameObject().ActiveSelf());

    ASSERT_EQ(mask->TuftCount(), 1);
    const engine::GameObject* tuft = mask->Tufts().front().Get();
    const glm::vec3 at = tuft->transform().LocalPosition();
    const glm::vec3 cell = mask->CellCentre(2, 5);
    // A tuft need not stand exactly on the centre of its cell, but it must not leave the cell.
    EXPECT_LE(std::abs(at.x - cell.x), 0.5f * mask->cellSize);
    EXPECT_LE(std::abs(at.z - cell.z), 0.5f * mask->cellSize);
    const auto* renderer = tuft->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->SharedMaterial(), mask->dotMaterial) << "one material, so each kind draws as one batch";
}

TEST_F(Tufts, OpeningAgainReplacesTheTuftsAndClosingHidesThem) {
    mask->Open({{100, 100}, {100, 101}, {120, 90}});
    EXPECT_EQ(mask->TuftCount(), 3);
    mask->Open({{10, 10}});
    // Gives the replaced tufts a frame to leave the visual before its children are counted.
    Frame();
    EXPECT_EQ(mask->TuftCount(), 1);
    EXPECT_EQ(mask->visual->ChildCount(), 1) << "the old tufts are gone";
    EXPECT_EQ(Marked(*mask->dotTexture), 1);
    mask->Close();
    EXPECT_FLOAT_EQ(mask->dotMaterial->GetColor().w, 0.0f);
    EXPECT_FALSE(mask->visual->gameObject().ActiveSelf());
}

TEST_F(Tufts, CellsOutsideTheMaskAreSkippedWithAnError) {
    const int w = mask->dotTexture->Width(), h = mask->dotTexture->Height();
    // Row -1, column w, row h and column -3 each lie just off or beyond one edge, while (h - 1, w
    // - 1) is the last cell inside. One bad cell must not stop the good one after it.
    mask->Open({{-1, 0}, {0, w}, {h, 0}, {0, -3}, {h - 1, w - 1}});
    EXPECT_EQ(Marked(*mask->dotTexture), 1);
    EXPECT_EQ(mask->dotTexture->GetPixel(w - 1, h - 1).a, 255);
    EXPECT_EQ(mask->TuftCount(), 1);
    EXPECT_TRUE(logs.ContainsSubstring(engine::LogLevel::Error, "4 cells lie outside the 256x256 mask"));
}

}  // namespace
