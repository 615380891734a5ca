// upgrades.json to PelloUpgrade assets, then the rules the game's reads rely on.
#include "game/economy/upgrade_file.h"

#include "game/economy/asset_json.h"

namespace {

using PropertyType = PelloUpgradeProperty::PropertyType;
using UpgradeType = PelloUpgrade::UpgradeType;

// The shipped upgrades stop at level 300 and cost at least 3; a price must stay above 0 so that
// buying spends money, and a modifier below 1 would make later levels cheaper.
constexpr int kMostLevels = 10000;
// Lower bound for the base price, the list prices, the keys of a custom price curve and the unlock
// price of an unlockable upgrade.
constexpr double kLeastPrice = 0.01;
constexpr double kMostPrice = 1e30;
constexpr double kMostModifier = 10.0;
// A property's start and step: income per block and crew speed, shipped at 8 and 0.4.
constexpr double kLeastValue = 0.01;
constexpr double kMostValue = 1e6;

// The fields of all three curve types are read, whichever one valueIncreaseType picks. Whether the
// picked curve has any keys is left to CheckCurves.
PelloUpgradeProperty ReadProperty(const AssetJson& in) {
    in.OnlyKeys({"propertyType", "valueIncreaseType", "linearValueIncrease", "exponentialValueModifier",
                 "customValueCurve", "upgradeBaseValue"});
    PelloUpgradeProperty property;
    // Choice gives the position of the name in the list, which is cast straight to the
    // enumeration. The names must therefore stand in the order of the enumeration's values:
    // "PropertySecond" is at position 1, as in PropertyType.
    property.propertyType = static_cast<PropertyType>(in.Field("propertyType").Choice({"Power", "PropertySecond"}));
    property.valueIncreaseType = static_cast<PelloUpgradeProperty::UpgradeIncreaseType>(
        in.Field("valueIncreaseType").Choice({"Linear", "Exponential", "Custom"}));
    property.linearValueIncrease = in.Field("linearValueIncrease").Double(0.0, kMostValue);
    // With a lower bound of 1 an exponential value cannot shrink as the level rises.
    property.exponentialValueModifier = in.Field("exponentialValueModifier").Double(1.0, kMostModifier);
    property.customValueCurve = in.Field("customValueCurve").Curve(kLeastValue, kMostPrice);
    property.upgradeBaseValue = in.Field("upgradeBaseValue").Double(kLeastValue, kMostValue);
    return property;
}

// Fills an upgrade field by field, holding each number to its own range. Rules that span several
// fields or several upgrades wait for Check, apart from the unlock price, whose range depends on
// isUnlockable.
PelloUpgrade ReadUpgrade(const AssetJson& in) {
    in.OnlyKeys({"type", "currencyType", "isUnlockable", "isResetable", "maxLevel", "availableAtLevel",
                 "priceIncreaseType", "upgradeBasePrice", "linearPriceIncrease", "exponentialPriceModifier",
                 "customPriceCurve", "levelPrices", "unlockPrice", "properties"});
    PelloUpgrade upgrade;
    // The names follow the order of UpgradeType's values; swapping two here would turn one upgrade
    // into the other without an error.
    upgrade.type = static_cast<UpgradeType>(in.Field("type").Choice({"Income", "Speed", "Minion", "Merge"}));
    upgrade.currencyType = static_cast<CurrencyType>(in.Field("currencyType").Choice({"Money", "Coin", "Diamond"}));
    // Must be read before unlockPrice, which takes its lower bound from it.
    upgrade.isUnlockable = in.Field("isUnlockable").Bool();
    upgrade.isResetable = in.Field("isResetable").Bool();
    // At least 1, so that maxLevel is not below the starting level, which is 0 or 1.
    upgrade.maxLevel = in.Field("maxLevel").Int(1, kMostLevels);
    upgrade.availableAtLevel = in.Field("availableAtLevel").Int(0, kMostLevels);
    upgrade.priceIncreaseType = static_cast<PelloUpgrade::PriceIncreaseType>(
        in.Field("priceIncreaseType").Choice({"Linear", "Exponential", "Selected", "Fixed", "Custom"}));
    upgrade.upgradeBasePrice = in.Field("upgradeBasePrice").Double(kLeastPrice, kMostPrice);
    upgrade.linearPriceIncrease = in.Field("linearPriceIncrease").Double(0.0, kMostPrice);
    upgrade.exponentialPriceModifier = in.Field("exponentialPriceModifier").Double(1.0, kMostModifier);
    upgrade.customPriceCurve = in.Field("customPriceCurve").Curve(kLeastPrice, kMostPrice);
    const AssetJson prices = in.Field("levelPrices");
    // The order of the file is the order of the levels: entry 0 is the price at level 1, entry 1
    // the price at level 2.
    for (size_t i = 0; i < prices.Size(); ++i) upgrade.levelPrices.push_back(prices.At(i).Double(kLeastPrice, kMostPrice));
    // Only an unlockable upgrade charges it, and then it must cost something.
    upgrade.unlockPrice = in.Field("unlockPrice").Double(upgrade.isUnlockable ? kLeastPrice : 0.0, kMostPrice);
    const AssetJson properties = in.Field("properties");
    for (size_t i = 0; i < properties.Size(); ++i) upgrade.properties.push_back(ReadProperty(properties.At(i)));
    return upgrade;
}

// Keeps the upgrades in file order, so that the index Check puts in a message is the position in
// the file's list.
std::vector<PelloUpgrade> ReadUpgrades(const nlohmann::json& json) {
    const AssetJson root(json, "");
    root.OnlyKeys({"upgrades"});
    const AssetJson list = root.Field("upgrades");
    std::vector<PelloUpgrade> upgrades;
    for (size_t i = 0; i < list.Size(); ++i) upgrades.push_back(ReadUpgrade(list.At(i)));
    return upgrades;
}

// Counts from 0 like the JSON list, so the second upgrade is named "upgrades[1]".
std::string At(size_t index) { return "upgrades[" + std::to_string(index) + "]"; }

bool HasProperty(const PelloUpgrade& upgrade, PropertyType type) {
    for (const PelloUpgradeProperty& property : upgrade.properties) {
        if (property.propertyType == type) return true;
    }
    return false;
}

// The curve or list that the chosen price and value curves read must not be empty.
std::string CheckCurves(const PelloUpgrade& upgrade, size_t index) {
    // With an empty list CalculateCurrentPrice would return 0 and the upgrade would be free.
    if (upgrade.isPriceSelected() && upgrade.levelPrices.empty()) {
        return At(index) + ".levelPrices: a Selected price needs at least one price";
    }
    // The curve matters only when the price type is Custom; for the other types it may stay empty.
    if (upgrade.isPriceCustom() && upgrade.customPriceCurve.keys.empty()) {
        return At(index) + ".customPriceCurve: a Custom price needs at least one key";
    }
    // Both indexes go into the message, as in "upgrades[1].properties[0].customValueCurve", so the
    // place can be found in the file.
    for (size_t p = 0; p < upgrade.properties.size(); ++p) {
        const PelloUpgradeProperty& property = upgrade.properties[p];
        if (property.valueIncreaseType == PelloUpgradeProperty::UpgradeIncreaseType::Custom &&
            property.customValueCurve.keys.empty()) {
            return At(index) + ".properties[" + std::to_string(p) + "].customValueCurve: a Custom value needs at least one key";
        }
    }
    return "";
}

}  // namespace

// Returns the first fault it meets, so a file with several shows them one at a time. The first
// loop goes through the upgrades in order and the second through the types. A list that passes has
// exactly one upgrade of each type, which is what lookups by type rely on.
std::string UpgradeFile::Check(const std::vector<PelloUpgrade>& upgrades) {
    // Holds the index of the first upgrade seen of each type, with -1 for a type not seen yet.
    std::vector<int> firstOfType(PelloUpgrade::kUpgradeTypeCount, -1);
    for (size_t i = 0; i < upgrades.size(); ++i) {
        const PelloUpgrade& upgrade = upgrades[i];
        const std::string name = PelloUpgrade::UpgradeTypeName(upgrade.type);
        // The type is used as an index, so it must be a value of the enumeration; ReadUpgrade
        // ensures that for files, and a list built in code has to keep to it as well. Being a
        // reference, first also records the index below.
        int& first = firstOfType[static_cast<size_t>(upgrade.type)];
        // For the types Income, Speed, Income the third upgrade finds index 0 already recorded,
        // and the message names upgrades[2] as the second and upgrades[0] as the first.
        if (first >= 0) return At(i) + ".type: a second " + name + " upgrade (the first is " + At(static_cast<size_t>(first)) + ")";
        first = static_cast<int>(i);
        // Without a Power property GetPropertyCurrentValue would log an error and read 0 for these
        // two. Minion and Merge pass without one.
        const bool readsPower = upgrade.type == UpgradeType::Income || upgrade.type == UpgradeType::Speed;
        if (readsPower && !HasProperty(upgrade, PropertyType::Power)) {
            return At(i) + ".properties: the " + name + " upgrade needs a Power property";
        }
        if (std::string fault = CheckCurves(upgrade, i); !fault.empty()) return fault;
    }
    // Runs after the loop above because a type is known to be missing only once the whole list has
    // been seen.
    for (int t = 0; t < PelloUpgrade::kUpgradeTypeCount; ++t) {
        if (firstOfType[static_cast<size_t>(t)] < 0) {
            return "upgrades: there is no " + PelloUpgrade::UpgradeTypeName(static_cast<UpgradeType>(t)) + " upgrade";
        }
    }
    return "";
}

// Gives either the checked upgrades or nullopt with the reason in error, prefixed by name. On
// success error is left as it was.
std::optional<std::vector<PelloUpgrade>> UpgradeFile::Parse(const std::string& text, const std::string& name,
                                                            std::string& error) {
    try {
        // The parsed JSON is a temporary that lasts until this statement ends; the upgrades hold
        // their own values and do not need it afterwards.
        std::vector<PelloUpgrade> upgrades = ReadUpgrades(nlohmann::json::parse(text));
        // Check runs on the finished list, since finding a duplicate or missing type takes more
        // than one upgrade.
        if (std::string fault = Check(upgrades); !fault.empty()) {
            error = name + ": " + fault;
            return std::nullopt;
        }
        return upgrades;
    } catch (const nlohmann::json::parse_error& e) {
        // Text that is not JSON at all ends here, while a field that does not fit ends in the
        // handler below, so the two read differently to whoever edits the file.
        error = name + ": not valid JSON (" + e.what() + ")";
    } catch (const AssetFieldError& e) {
        error = name + ": " + e.what();
    }
    return std::nullopt;
}

std::optional<std::vector<PelloUpgrade>> UpgradeFile::Load(const std::filesystem::path& file, std::string& error) {
    auto text = AssetJson::ReadText(file, error);
    // ReadText was given error to fill, so it is passed on untouched.
    if (!text) return std::nullopt;
    // The file's path serves as the name that starts the messages from Parse.
    return Parse(*text, file.string(), error);
}
