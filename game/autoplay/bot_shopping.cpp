// The bot's buying rule, and the shop as the running game's managers show it.
#include "game/autoplay/bot_shopping.h"

#include "game/economy/pello_upgrade_manager.h"
#include "game/ui/upgrade_purchase.h"
#include "game/minions/minion_manager.h"

namespace {

// A wanted purchase that is not affordable yet is saved for rather than passed over.
std::optional<BotShopping::UpgradeType> IfAffordable(const BotShopping::Shop& shop, BotShopping::UpgradeType type) {
    if (shop[type].affordable) return type;
    return std::nullopt;
}

// The cheaper of Income and Speed, if either is open.
std::optional<BotShopping::UpgradeType> CheapestBooster(const BotShopping::Shop& shop) {
    std::optional<BotShopping::UpgradeType> cheapest;
    for (BotShopping::UpgradeType type : {BotShopping::UpgradeType::Income, BotShopping::UpgradeType::Speed}) {
        if (shop[type].open && (!cheapest || shop[type].price < shop[*cheapest].price)) cheapest = type;
    }
    return cheapest;
}

// A small crew saves for its next minion unless that minion costs far more than a booster,
// which then comes first instead of a long wait.
std::optional<BotShopping::UpgradeType> SmallCrewChoice(const BotShopping::Shop& shop) {
    const BotShopping::Offer& minion = shop[BotShopping::UpgradeType::Minion];
    if (minion.affordable) return BotShopping::UpgradeType::Minion;
    const std::optional<BotShopping::UpgradeType> booster = CheapestBooster(shop);
    if (booster && minion.price > BotShopping::kDearMinionFactor * shop[*booster].price) return IfAffordable(shop, *booster);
    return std::nullopt;
}

}  // namespace

std::optional<BotShopping::UpgradeType> BotShopping::Choose(const Shop& shop) {
    if (shop.crew < kSmallCrew && shop[UpgradeType::Minion].open) return SmallCrewChoice(shop);
    if (shop.mergePossible && shop.crew >= kMergeCrew && shop[UpgradeType::Merge].open) {
        // Saved for like a small crew's minion: not while it costs far more than a booster.
        const std::optional<UpgradeType> booster = CheapestBooster(shop);
        if (!booster || shop[UpgradeType::Merge].price <= kDearMergeFactor * shop[*booster].price) {
            return IfAffordable(shop, UpgradeType::Merge);
        }
    }
    // Past the small crew a minion competes on price, so a full crew with nothing to merge still grows.
    std::optional<UpgradeType> cheapest;
    for (UpgradeType type : {UpgradeType::Income, UpgradeType::Speed, UpgradeType::Minion}) {
        if (shop[type].open && (!cheapest || shop[type].price < shop[*cheapest].price)) cheapest = type;
    }
    if (!cheapest) return std::nullopt;
    return IfAffordable(shop, *cheapest);
}

BotShopping::Shop BotShopping::Look() {
    Shop shop;
    if (MinionManager::HasInstance()) {
        const MinionManager* minions = MinionManager::Instance();
        shop.crew = minions->CurrentMinionCount();
        shop.mergePossible = minions->IsMergeAvailable() != -1;
    }
    if (!PelloUpgradeManager::HasInstance()) return shop;
    for (int t = 0; t < PelloUpgrade::kUpgradeTypeCount; ++t) {
        const PelloUpgrade* upgrade = PelloUpgradeManager::GetUpgrade(static_cast<UpgradeType>(t));
        if (!upgrade) continue;
        Offer& offer = shop.offers[static_cast<size_t>(t)];
        offer.open = upgrade->IsAvailable() && upgrade->CanUpgrade();
        offer.affordable = upgrade->CanAfford();
        offer.price = upgrade->CurrentPrice();
    }
    return shop;
}

std::optional<BotShopping::UpgradeType> BotShopping::BuyOne() {
    const std::optional<UpgradeType> choice = Choose(Look());
    if (!choice) return std::nullopt;
    PelloUpgrade* upgrade = PelloUpgradeManager::GetUpgrade(*choice);
    if (!upgrade || !UpgradePurchase::Buy(*upgrade)) return std::nullopt;
    return choice;
}
