// The bot's buying rule, and the shop as the running game's managers show it.
#include "game/autoplay/bot_shopping.h"

#include "game/economy/pello_upgrade_manager.h"
#include "game/economy/upgrade_purchase.h"
#include "game/minions/minion_manager.h"

namespace {

// A wanted purchase that is not affordable yet is saved for rather than passed over.
std::optional<BotShopping::UpgradeType> IfAffordable(const BotShopping::Shop& shop, BotShopping::UpgradeType type) {
    if (shop[type].affordable) return type;
    return std::nullopt;
}

}  // namespace

std::optional<BotShopping::UpgradeType> BotShopping::Choose(const Shop& shop) {
    if (shop.crew < kSmallCrew && shop[UpgradeType::Minion].open) return IfAffordable(shop, UpgradeType::Minion);
    if (shop.mergePossible && shop[UpgradeType::Merge].open) return IfAffordable(shop, UpgradeType::Merge);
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
