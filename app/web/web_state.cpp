// The page's test hook: level, money, crew, time scale, frames, the lesson's hand and the upgrade
// cards where they are on the page, as JSON.
#include <nlohmann/json.hpp>

#include "app/web/web_session.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walker.h"
#include "game/autoplay/bot_shopping.h"
#include "game/economy/currency_manager.h"
#include "game/flow/save_data.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/ui_pello_upgrade_button.h"

namespace app {

namespace {

// Each upgrade card's rectangle in CSS pixels from the page's top-left corner.
nlohmann::json Cards(const engine::WebPlatform& platform) {
    // Looked up once, so all cards in one reply describe the same moment of the shop.
    const BotShopping::Shop shop = BotShopping::Look();
    const glm::vec2 screen(platform.ScreenWidth(), platform.ScreenHeight());
    // Screen pixels per CSS pixel; dividing by it turns the renderer's sizes into the page's.
    const double css = platform.PixelRatio();
    nlohmann::json cards = nlohmann::json::array();
    for (engine::Canvas* canvas : engine::Canvas::RootCanvases()) {
        engine::WalkCanvas(*canvas, screen, [&](const engine::UiNode& node) {
            // The walk visits every kind of node; those with no object or no upgrade button are
            // passed over.
            const auto* button = node.object ? node.object->GetComponent<UiPelloUpgradeButton>() : nullptr;
            if (!button) return;
            const glm::vec2 low = node.ToScreen(node.rect.min);
            const glm::vec2 high = node.ToScreen(node.rect.max);
            const BotShopping::Offer& offer = shop[button->upgradeType];
            // Screen y grows upwards and page y downwards, so the card's top comes from its high
            // edge. With a screen 1600 high, a ratio of 2 and a card from y 1200 to 1400, y is
            // (1600 - 1400) / 2 = 100 and height is 100.
            cards.push_back({{"type", PelloUpgrade::UpgradeTypeName(button->upgradeType)},
                             {"open", offer.open},
                             {"affordable", offer.affordable},
                             {"price", offer.price},
                             {"x", low.x / css},
                             {"y", (screen.y - high.y) / css},
                             {"width", (high.x - low.x) / css},
                             {"height", (high.y - low.y) / css}});
        });
    }
    return cards;
}

// Where a lesson's hand points, in CSS pixels from the top-left; null with no hand shown.
nlohmann::json Hand(const engine::WebPlatform& platform) {
    // Having no tutorial manager counts the same as having no hand to show; both end in the null
    // below.
    const TutorialManager* tutorial = TutorialManager::HasInstance() ? TutorialManager::Instance() : nullptr;
    const std::optional<glm::vec2> point = tutorial ? tutorial->PointedScreenPoint() : std::nullopt;
    // The nullptr converts to a JSON null, so the page finds the "hand" key present either way.
    if (!point) return nullptr;
    const double css = platform.PixelRatio();
    return {{"x", point->x / css}, {"y", point->y / css}};
}

}  // namespace

// The page may ask before Wire has created the runtime; it then gets an empty object, and none of
// the managers below are touched.
std::string WebSession::State() const {
    if (!runtime_) return "{}";
    const BotShopping::Shop shop = BotShopping::Look();
    // Levels are counted from 0 in the save and from 1 here, so a saved 0 reads as 1. Money falls
    // back to 0 while no currency manager exists. Braced name and value pairs become JSON objects,
    // while the two bare numbers under "screen" become an array.
    return nlohmann::json{{"level", SaveData::CurrentLevel() + 1},
                          {"money", CurrencyManager::HasInstance() ? CurrencyManager::Amount() : 0.0},
                          {"crew", shop.crew},
                          {"timeScale", engine::Time::TimeScale()},
                          {"frames", engine::Time::FrameCount()},
                          {"frameWorkMs", frameWorkMs_},
                          {"screen", {platform_->ScreenWidth(), platform_->ScreenHeight()}},
                          {"ownBuilding", ownModelName_ ? nlohmann::json(*ownModelName_) : nlohmann::json()},
                          {"hand", Hand(*platform_)},
                          {"cards", Cards(*platform_)}}
        .dump();
}

}  // namespace app
