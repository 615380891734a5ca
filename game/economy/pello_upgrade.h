// One upgrade asset: its level in the save, its price curve, and the values it grants.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/economy/currency_type.h"
#include "game/economy/keyframe_curve.h"
#include "game/economy/pello_upgrade_property.h"

class PelloUpgrade {
public:
    enum class UpgradeType {
        Income = 0,
        Speed = 1,
        Minion = 2,
        Merge = 3,
    };
    static constexpr int kUpgradeTypeCount = 4;
    enum class PriceIncreaseType {
        Linear = 0,
        Exponential = 1,
        Selected = 2,
        Fixed = 3,
        Custom = 4,
    };
    static constexpr const char* UpgradeLastSavedLevelKey = "UpgradeLastSavedLevelKey";
    // The price a tutorial lesson holds a linear upgrade at.
    static constexpr double kTutorialPrice = 5.0;

    UpgradeType type = UpgradeType::Income;
    ::CurrencyType currencyType = ::CurrencyType::Money;
    // Starts locked at level 0; the first purchase costs unlockPrice.
    bool isUnlockable = false;
    // Returns to its starting level when the saved game level changes.
    bool isResetable = false;
    int maxLevel = 1;
    // First saved game level at which it can be bought.
    int availableAtLevel = 0;
    PriceIncreaseType priceIncreaseType = PriceIncreaseType::Linear;
    double upgradeBasePrice = 0.0;
    double linearPriceIncrease = 0.0;
    double exponentialPriceModifier = 1.0;
    KeyframeCurve customPriceCurve;
    std::vector<double> levelPrices;
    double unlockPrice = 0.0;
    std::vector<PelloUpgradeProperty> properties;

    PelloUpgrade() = default;
    PelloUpgrade(const PelloUpgrade&) = default;
    PelloUpgrade(PelloUpgrade&&) noexcept = default;
    PelloUpgrade& operator=(const PelloUpgrade&) = default;
    PelloUpgrade& operator=(PelloUpgrade&&) noexcept = default;
    virtual ~PelloUpgrade() = default;

    UpgradeType Type() const { return type; }
    bool IsUnlockable() const { return isUnlockable; }
    int AvailableAtLevel() const { return availableAtLevel; }
    // The storage key of the level: the type's name ("Income").
    std::string DataId() const { return UpgradeTypeName(type); }
    static std::string UpgradeTypeName(UpgradeType type);

    virtual bool IsAvailable() const;
    virtual bool CanUpgrade() const;
    // Price not above the stored balance of its currency.
    virtual bool CanAfford() const;
    virtual double CalculateUnlockPrice() const;
    virtual double CalculateCurrentPrice() const;
    virtual double CurrentPrice() const;

    // The level in the platform store, or the starting level; a resettable upgrade read on another
    // game level than it was last bought on reads as its starting level. A saved level outside
    // StartingLevel()..maxLevel is logged and replaced by the nearest of the two.
    int CurrentLevel() const;
    void SetCurrentLevel(int value);
    void ResetLevel() { SetCurrentLevel(1); }
    int StartingLevel() const { return isUnlockable ? 0 : 1; }

    bool isPriceLinear() const { return priceIncreaseType == PriceIncreaseType::Linear; }
    bool isPriceExponential() const { return priceIncreaseType == PriceIncreaseType::Exponential; }
    bool isPriceSelected() const { return priceIncreaseType == PriceIncreaseType::Selected; }
    bool isPriceCustom() const { return priceIncreaseType == PriceIncreaseType::Custom; }

    // CurrentValue of the first property of that type; 0 (logged) when there is none.
    double GetPropertyCurrentValue(PelloUpgradeProperty::PropertyType propertyType) const;

private:
    void WriteLevel(int value);
    bool TutorialHoldsPrice() const;
    int ReadLevel() const;

    // The level as last read, for the store and its generation of ints it was read from: prices
    // and values are asked for many times a frame and the stored ints change far less often.
    struct LevelRead {
        const void* store = nullptr;
        uint64_t generation = 0;
        UpgradeType type = UpgradeType::Income;
        int maxLevel = 0;
        bool isUnlockable = false;
        bool isResetable = false;
        int level = 0;
    };
    mutable LevelRead levelRead_;
};
