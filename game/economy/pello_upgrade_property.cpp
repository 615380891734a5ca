// Values of upgrade properties by level.
#include "game/economy/pello_upgrade_property.h"

#include <algorithm>

#include "game/economy/pello_upgrade.h"

std::string PelloUpgradeProperty::PropertyTypeName(PropertyType type) {
    switch (type) {
        case PropertyType::Power: return "Power";
        case PropertyType::PropertySecond: return "PropertySecond";
    }
    return std::to_string(static_cast<int>(type));
}

double PelloUpgradeProperty::CurrentValue(const PelloUpgrade& owner) const {
    const int level = owner.CurrentLevel();
    if (owner.isUnlockable && level == 0) return 0.0;
    return CalculateCurrentPower(level);
}

// The product step by step, as it always was, so values stay bit for bit the same; the crew asks
// for its speed on every move, so the last product is kept.
double PelloUpgradeProperty::GrowthFactor(int steps) const {
    if (growth_.steps == steps && growth_.modifier == exponentialValueModifier) return growth_.factor;
    double factor = 1.0;
    for (int i = 0; i < steps; ++i) factor *= exponentialValueModifier;
    growth_ = {steps, exponentialValueModifier, factor};
    return factor;
}

double PelloUpgradeProperty::CalculateCurrentPower(int currentLevel) const {
    const int steps = std::max(currentLevel, 1) - 1;
    switch (valueIncreaseType) {
        case UpgradeIncreaseType::Linear: return upgradeBaseValue + linearValueIncrease * steps;
        case UpgradeIncreaseType::Exponential: return upgradeBaseValue * GrowthFactor(steps);
        case UpgradeIncreaseType::Custom:
            return static_cast<double>(customValueCurve.Evaluate(static_cast<float>(currentLevel)));
    }
    return 0.0;
}
