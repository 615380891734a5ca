// Upgrade levels in the platform store, prices by curve, and the tutorial's price hold.
#include "game/economy/pello_upgrade.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/storage/key_value_store.h"
#include "game/economy/currency_manager.h"
#include "game/flow/save_data.h"
#include "game/framework/storage/prefs_store.h"

using Pello::Data::PrefsStore;

namespace {

// Levels go to the platform store directly, as 32-bit integers in the shared key space.
engine::KeyValueStore* LevelStore(const std::string& key) {
    // Callers must handle null: ReadLevel then answers with the starting level, and WriteLevel
    // drops the write.
    engine::KeyValueStore* store = engine::KeyValueStore::Current();
    if (!store) engine::Log::Error("No preference store for the upgrade level " + key);
    return store;
}

}  // namespace

// Through DataId these texts are also the storage keys, so changing one would leave the levels
// saved under the old text unread.
std::string PelloUpgrade::UpgradeTypeName(UpgradeType type) {
    switch (type) {
        case UpgradeType::Income: return "Income";
        case UpgradeType::Speed: return "Speed";
        case UpgradeType::Minion: return "Minion";
        case UpgradeType::Merge: return "Merge";
    }
    return std::to_string(static_cast<int>(type));
}

bool PelloUpgrade::IsAvailable() const { return SaveData::CurrentLevel() >= availableAtLevel; }

bool PelloUpgrade::CanUpgrade() const { return CurrentLevel() < maxLevel; }

bool PelloUpgrade::CanAfford() const { return CurrentPrice() <= CurrencyManager::GetAmount(currencyType); }

double PelloUpgrade::CalculateUnlockPrice() const { return unlockPrice; }

double PelloUpgrade::CurrentPrice() const {
    // Level 0 means still locked, so the unlock price applies; from level 1 on the chosen curve
    // sets the price.
    if (isUnlockable && CurrentLevel() == 0) return CalculateUnlockPrice();
    return CalculateCurrentPrice();
}

double PelloUpgrade::CalculateCurrentPrice() const {
    const int level = CurrentLevel();
    // Levels 0 and 1 both give 0 steps, so the base price is the price at level 1. A linear base
    // of 10 with an increase of 5 costs 10 + 5 * 3 = 25 at level 4.
    const int steps = std::max(level, 1) - 1;
    switch (priceIncreaseType) {
        case PriceIncreaseType::Linear:
            // The tutorial's hold works on linear prices alone; an upgrade with another curve
            // keeps its normal price during the lessons.
            return TutorialHoldsPrice() ? kTutorialPrice : upgradeBasePrice + linearPriceIncrease * steps;
        case PriceIncreaseType::Exponential: {
            double factor = 1.0;
            // A base of 10 with a modifier of 1.5 takes two steps at level 3 and costs 10 * 2.25 =
            // 22.5.
            for (int i = 0; i < steps; ++i) factor *= exponentialPriceModifier;
            return upgradeBasePrice * factor;
        }
        case PriceIncreaseType::Selected:
            if (levelPrices.empty()) return 0.0;
            // With three prices, level 3 reads the last entry by index 2, and level 4 and above
            // stay on that same entry.
            if (static_cast<int>(levelPrices.size()) < level) return levelPrices.back();
            return levelPrices[static_cast<size_t>(steps)];
        case PriceIncreaseType::Fixed: return upgradeBasePrice;
        case PriceIncreaseType::Custom:
            // The curve is read at the level itself and not at the steps, so the price for level 1
            // sits at 1 on the curve.
            return static_cast<double>(customPriceCurve.Evaluate(static_cast<float>(level)));
    }
    return 0.0;
}

// The lesson that points at this button must find it affordable with the 5 it hands out.
bool PelloUpgrade::TutorialHoldsPrice() const {
    if (SaveData::TutorialCompleted()) return false;
    if (type == UpgradeType::Minion && !SaveData::TutorialMinionAddingCompleted()) return true;
    return type == UpgradeType::Merge && SaveData::TutorialMergeAvailable();
}

int PelloUpgrade::CurrentLevel() const {
    const engine::KeyValueStore* store = engine::KeyValueStore::Current();
    const LevelRead& last = levelRead_;
    // The kept level counts only while the store, its generation of ints and the fields ReadLevel
    // depends on are the same; those fields are public and can change at run time. A new field
    // that affects ReadLevel must join both this test and LevelRead. The saved game level is not
    // compared, so a change to it shows here only through the generation.
    if (store && last.store == store && last.generation == store->Generation(engine::ValueKind::Int) && last.type == type && last.maxLevel == maxLevel &&
        last.isUnlockable == isUnlockable && last.isResetable == isResetable) {
        return last.level;
    }
    const int level = ReadLevel();
    // Read after the level: a bad saved value is replaced as it is read, which moves the generation.
    if (store) levelRead_ = {store, store->Generation(engine::ValueKind::Int), type, maxLevel, isUnlockable, isResetable, level};
    return level;
}

int PelloUpgrade::ReadLevel() const {
    const std::string key = DataId();
    engine::KeyValueStore* store = LevelStore(key);
    // Nothing is kept without a store, so each call in that state comes through here and logs
    // again.
    if (!store) return StartingLevel();
    // A stale entry stays until the next purchase or reset replaces it.
    if (isResetable && PrefsStore::GetInt(UpgradeLastSavedLevelKey + key, 0) != SaveData::CurrentLevel()) {
        return StartingLevel();
    }
    // Prices and values are only defined from the starting level up to maxLevel.
    return PrefsStore::GetIntWithin(key, StartingLevel(), StartingLevel(), std::max(maxLevel, StartingLevel()));
}

void PelloUpgrade::SetCurrentLevel(int value) { WriteLevel(value); }

// The value is stored as given; bringing it into the range from the starting level to maxLevel is
// left to the next ReadLevel.
void PelloUpgrade::WriteLevel(int value) {
    const std::string key = DataId();
    engine::KeyValueStore* store = LevelStore(key);
    if (!store) return;
    // Marks the game level the purchase belongs to. An upgrade bought on game level 4 fails
    // ReadLevel's comparison on game level 5 and reads as its starting level, until a write there
    // renews the mark.
    if (isResetable) store->SetInt(UpgradeLastSavedLevelKey + key, SaveData::CurrentLevel());
    store->SetInt(key, value);
}

double PelloUpgrade::GetPropertyCurrentValue(PelloUpgradeProperty::PropertyType propertyType) const {
    const auto found = std::find_if(properties.begin(), properties.end(),
                                    [&](const PelloUpgradeProperty& p) { return p.propertyType == propertyType; });
    if (found != properties.end()) return found->CurrentValue(*this);
    engine::Log::Error("The " + DataId() + " upgrade has no " + PelloUpgradeProperty::PropertyTypeName(propertyType) +
                       " property; its value reads 0");
    return 0.0;
}
