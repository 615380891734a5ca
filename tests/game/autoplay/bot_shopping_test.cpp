// The bot's buying rule over the shop it sees, and one purchase through the running managers.
#include "game/autoplay/bot_shopping.h"
#include "game/autoplay/level_report.h"

#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "engine/storage/memory_store.h"
#include "game/economy/currency_manager.h"
#include "game/economy/pello_upgrade_manager.h"
#include "game/flow/save_data.h"

namespace {

using Type = PelloUpgrade::UpgradeType;
using Offer = BotShopping::Offer;

// The first flag says whether the offer can be bought at all, the second whether the money covers
// it, and the last number is the price.
constexpr Offer kCheap{true, true, 5};
constexpr Offer kDear{true, false, 50};
// Affordable and the cheapest offer of the table, yet closed: a rule that compared prices before
// looking at the first flag would pick it and fail the rows that use it.
constexpr Offer kClosed{false, true, 1};

// The four offers go in by position and Shop is read back by upgrade type, so their order here
// must stay that of the enum: income, speed, minion, merge. They share one type, so a swap would
// still compile.
BotShopping::Shop ShopOf(int crew, bool merge, Offer income, Offer speed, Offer minion, Offer mergeOffer) {
    return {crew, merge, {income, speed, minion, mergeOffer}};
}

// The rows pin the edges of the rule. A crew of 11 still grows and one of 12 merges. A minion or
// merge at 15 is saved for while a booster costs 5, but one at 50 gives way to a booster at 5 or
// 6. Where the cheapest offer is out of reach, as the minion at 4, the bot waits rather than take
// a dearer one it could pay for.
TEST(BotShopping, MinionsWhileSmallThenMergesWhenLargeThenTheCheapestOfIncomeSpeedAndMinion) {
    const Offer income7{true, true, 7};
    const Offer speed6{true, true, 6};
    const Offer speedDear6{true, false, 6};
    const struct {
        const char* name;
        BotShopping::Shop shop;
        // Empty means buy nothing for now, which covers both saving up and having no open offer.
        std::optional<Type> choice;
    } cases[] = {
        {"small crew buys a minion", ShopOf(2, true, kCheap, kCheap, kCheap, kCheap), Type::Minion},
        {"small crew saves for its minion", ShopOf(2, true, kCheap, kCheap, {true, false, 15}, kCheap), std::nullopt},
        {"small crew boosts while its minion is far dearer", ShopOf(2, true, income7, speed6, kDear, kCheap), Type::Speed},
        {"small crew saves for the booster", ShopOf(2, true, income7, speedDear6, kDear, kCheap), std::nullopt},
        {"a dear minion with no booster open is saved for", ShopOf(2, true, kClosed, kClosed, kDear, kCheap), std::nullopt},
        {"no more minions and too few to merge", ShopOf(2, true, income7, speed6, kClosed, kCheap), Type::Speed},
        {"a mid-sized crew grows instead of merging", ShopOf(11, true, income7, speed6, kCheap, kCheap), Type::Minion},
        {"large crew merges", ShopOf(12, true, kCheap, kCheap, kCheap, kCheap), Type::Merge},
        {"saves for the merge", ShopOf(12, true, kCheap, kCheap, kCheap, {true, false, 15}), std::nullopt},
        {"a merge far dearer than a booster waits", ShopOf(12, true, kCheap, speed6, kDear, kDear), Type::Income},
        {"a dear merge with no booster open is saved for", ShopOf(12, true, kClosed, kClosed, kCheap, kDear), std::nullopt},
        {"nothing to merge", ShopOf(6, false, income7, speed6, kDear, kCheap), Type::Speed},
        {"a full crew grows on the cheapest minion", ShopOf(6, false, income7, speed6, kCheap, kCheap), Type::Minion},
        {"saves for the cheapest minion", ShopOf(6, false, income7, speed6, {true, false, 4}, kCheap), std::nullopt},
        {"equal prices go to income", ShopOf(6, false, kCheap, kCheap, kCheap, kCheap), Type::Income},
        {"saves for the cheaper one", ShopOf(6, false, income7, speedDear6, kDear, kCheap), std::nullopt},
        {"income maxed", ShopOf(6, false, kClosed, speed6, kDear, kCheap), Type::Speed},
        {"everything maxed", ShopOf(6, true, kClosed, kClosed, kClosed, kClosed), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(BotShopping::Choose(c.shop), c.choice) << c.name;
}

// Prices are 10 plus the type's number, so income costs 10, speed 11, minion 12 and merge 13. As
// they all differ, an offer read under the wrong type shows up in its price.
TEST(BotShopping, BuysThroughThePurchaseAndReadsTheShopFromTheManagers) {
    engine::MemoryStore store;
    // The store has to be current before SaveData writes to it on the next line.
    engine::KeyValueStore::SetCurrent(&store);
    SaveData::SetTutorialCompleted(true);
    {
        // The inner block ends the runtime while the store is still current; the store is detached
        // only afterwards.
        engine::Runtime runtime;
        CurrencyData currencies;
        for (int t = 0; t < kCurrencyTypeCount; ++t) {
            Currency currency;
            currency.CurrencyType = static_cast<CurrencyType>(t);
            currencies.allCurrencies.push_back(currency);
        }
        engine::GameObject::Create("CurrencyManager")->AddComponent<CurrencyManager>(currencies);
        std::vector<PelloUpgrade> upgrades(4);
        for (int t = 0; t < 4; ++t) {
            upgrades[static_cast<size_t>(t)].type = static_cast<Type>(t);
            upgrades[static_cast<size_t>(t)].maxLevel = 5;
            upgrades[static_cast<size_t>(t)].upgradeBasePrice = 10.0 + t;
            upgrades[static_cast<size_t>(t)].linearPriceIncrease = 5.0;
        }
        engine::GameObject::Create("PelloUpgradeManager")->AddComponent<PelloUpgradeManager>(upgrades);
        CurrencyManager::CurrencyAdd(25, CurrencyType::Money);

        const BotShopping::Shop shop = BotShopping::Look();
        EXPECT_EQ(shop.crew, 0) << "no roster: no crew";
        EXPECT_EQ(shop[Type::Speed].price, 11.0);
        EXPECT_TRUE(shop[Type::Merge].affordable);
        engine::LogCapture log;
        EXPECT_EQ(BotShopping::BuyOne(), Type::Minion);
        // 25 less the minion's 12. The 13 left would still pay for income at 10 or speed at 11, so
        // the empty answer that follows shows money held back, not a lack of it.
        EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Money), 13.0);
        EXPECT_EQ(BotShopping::BuyOne(), std::nullopt) << "saving for the next minion";
        runtime.Quit();
    }
    // These events are static and outlive the runtime, so handlers left on them would carry over
    // into later tests.
    CurrencyManager::OnCurrencyChange.Clear();
    CurrencyManager::OnCurrencyValueChanged.Clear();
    // The store is a local of this test; the global pointer must not outlast it.
    engine::KeyValueStore::SetCurrent(nullptr);
}

TEST(LevelReport, OneLineWithTimeMoneyAndCrewByLevel) {
    // The inner parentheses keep the commas in the braces from splitting the macro's arguments.
    // Time is rounded to one decimal, and a level with no crew is still listed, as L2:0.
    EXPECT_EQ((LevelReport{1, 212.46, 35.5, {2, 1, 0}}).Line(), "level 1: 212.5 game s, money 35.5, crew L0:2 L1:1 L2:0");
    // Large amounts keep their digits and cents instead of turning to exponent form, and an empty
    // crew leaves the bare word.
    EXPECT_EQ((LevelReport{12, 0.04, 1234567.25, {}}).Line(), "level 12: 0.0 game s, money 1234567.25, crew");
}

}  // namespace
