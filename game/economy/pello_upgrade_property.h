// One value an upgrade grants, growing with the upgrade's level along its own curve.
#pragma once

#include <string>

#include "game/economy/keyframe_curve.h"

class PelloUpgrade;

class PelloUpgradeProperty {
public:
    enum class PropertyType {
        Power = 0,
        PropertySecond = 1,
    };
    enum class UpgradeIncreaseType {
        Linear = 0,
        Exponential = 1,
        Custom = 2,
    };

    PropertyType propertyType = PropertyType::Power;
    UpgradeIncreaseType valueIncreaseType = UpgradeIncreaseType::Linear;
    double linearValueIncrease = 0.0;
    double exponentialValueModifier = 1.0;
    KeyframeCurve customValueCurve;
    // Value at level 1 for the linear and exponential curves.
    double upgradeBaseValue = 0.0;

    // "Power", "PropertySecond"; a value outside the enumeration gives its number.
    static std::string PropertyTypeName(PropertyType type);

    PropertyType Type() const { return propertyType; }
    // 0 while the owner is a locked unlockable upgrade; otherwise the value at the owner's level.
    double CurrentValue(const PelloUpgrade& owner) const;
    double CalculateCurrentPower(int currentLevel) const;

private:
    double GrowthFactor(int steps) const;

    struct Growth {
        int steps = -1;
        double modifier = 0.0;
        double factor = 1.0;
    };
    mutable Growth growth_;
};
