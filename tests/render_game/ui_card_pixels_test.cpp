// The interface drawn for real over the game: an upgrade card shows its own colour where it
// stands while the player can buy it, and the grey of a card that cannot be bought otherwise.
#include "engine/render/gl/ui_gl_renderer.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/ui_fonts.h"
#include "engine/ui/ui_screen_rect.h"
#include "game/economy/currency_manager.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_panel_in_game.h"
#include "game/ui/ui_pello_upgrade_panel.h"
#include "game/ui/ui_style.h"
#include "tests/render_game/game_render_fixture.h"

namespace {

const engine::Color kMinionCard{0.2f, 0.62f, 0.98f, 1.0f};

class UiCardPixels : public GameRenderTest {
protected:
    void SetUp() override {
        GameRenderTest::SetUp();
        std::string error;
        if (!engine::UiFonts::Atlas()) {
            ASSERT_TRUE(engine::UiFonts::Load(engine::UiFonts::DefaultFolder(), error)) << error;
        }
        ui_ = engine::UiGlRenderer::Create(&engine::SdlPlatform::GlProcAddress, display_->IsGles(), error);
        ASSERT_NE(ui_, nullptr) << error;
    }
    // The world, then the interface laid out for the game's screen, over it.
    std::vector<engine::Color32> DrawnWithInterface() {
        DrawFrame();
        engine::UiDrawList list;
        engine::CanvasRenderer::Build({display_->ScreenWidth(), display_->ScreenHeight()}, list);
        ui_->Draw(list, display_->ScreenWidth(), display_->ScreenHeight());
        return Pixels();
    }
    // Share of a strip down the card's left side, clear of its gloss, icon, labels and price, in the hue.
    double ShareOnCard(const std::vector<engine::Color32>& pixels, const engine::GameObject& card, const engine::Color& hue) {
        const std::optional<engine::UiRect> rect = engine::ScreenRectOf(card);
        EXPECT_TRUE(rect) << "the card is not on screen";
        if (!rect) return 0.0;
        // Rectangles are on the game's screen; the picture is smaller.
        const float scale = static_cast<float>(width_) / static_cast<float>(engine::Platform::Current()->ScreenWidth());
        const glm::vec2 lo = rect->min * scale, hi = rect->max * scale;
        int on = 0, all = 0;
        const glm::vec2 size = hi - lo;
        for (int y = static_cast<int>(lo.y + size.y * 0.3f); y < static_cast<int>(lo.y + size.y * 0.68f); ++y) {
            for (int x = static_cast<int>(lo.x + size.x * 0.06f); x < static_cast<int>(lo.x + size.x * 0.22f); ++x) {
                const size_t row = static_cast<size_t>(height_ - 1 - y);
                on += SameHue(pixels[row * static_cast<size_t>(width_) + static_cast<size_t>(x)], hue, kHueTolerance);
                ++all;
            }
        }
        return all ? static_cast<double>(on) / all : 0.0;
    }

    std::unique_ptr<engine::UiGlRenderer> ui_;
};

}  // namespace

TEST_F(UiCardPixels, TheMinionCardIsBlueWhileAffordableAndGreyWhenNot) {
    SaveData::SetTutorialCompleted(true);
    BootWithRatio(0.2f);
    for (int i = 0; i < 60; ++i) DrawFrame();  // the cover lifts, the panel fades in
    auto* row = UIManager::Instance()->Panel<UiPanelInGame>()->gameObject().GetComponentInChildren<UiPelloUpgradePanel>();
    ASSERT_NE(row, nullptr);
    const engine::GameObject& card = row->upgradeButtons[2]->gameObject();
    CurrencyManager::CurrencyAdd(1e6, CurrencyType::Money);
    DrawFrame();
    const auto affordable = DrawnWithInterface();
    EXPECT_GT(ShareOnCard(affordable, card, kMinionCard), 0.6);

    CurrencyManager::CurrencyAdd(-CurrencyManager::GetAmount(CurrencyType::Money), CurrencyType::Money);
    DrawFrame();
    const auto broke = DrawnWithInterface();
    EXPECT_LT(ShareOnCard(broke, card, kMinionCard), 0.02) << "no blue left";
    EXPECT_GT(ShareOnCard(broke, card, UiStyle::kDisabled), 0.6);
}
