// The shipped upgrade and currency files load and fit the test levels; each fault is refused by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "economy_fixture.h"
#include "game/economy/currency_file.h"
#include "game/economy/upgrade_file.h"
#include "game/ui/upgrade_purchase.h"

namespace {

using Type = PelloUpgrade::UpgradeType;
using PropertyType = PelloUpgradeProperty::PropertyType;

// Runs the shipped JSON through the loaders and holds them to two promises: good data builds
// working managers with playable prices, and bad data is refused with an exact message. The price
// tests load both files into managers, then read and buy through the same static calls that the
// game code offers. The fault tests never touch the files on disk: they parse a shipped file,
// damage that copy in memory, turn it back into text and hand it to the parser. The shipped files
// are therefore both subject and template, and reordering or renaming their entries changes what
// the fault tables must say.
const std::filesystem::path kData = std::filesystem::path(VC_SOURCE_DIR) / "assets" / "data";

// Returns the file as loose JSON instead of loaded upgrades or currencies, so that a case can
// break the structure itself. An unreadable file ends in a parse exception here, which fails the
// test before any fault is tried.
nlohmann::json Shipped(const char* file) {
    std::ifstream in(kData / file);
    return nlohmann::json::parse(in);
}

class EconomyFilesTest : public EconomyTest {
protected:
    // Both results are optionals, and ASSERT leaves this void function at once, so an empty one is
    // never dereferenced by the moves below. The loader's own message is printed on failure.
    void LoadShipped() {
        std::string error;
        auto currencies = CurrencyFile::Load(kData / "currencies.json", error);
        ASSERT_TRUE(currencies) << error;
        auto upgrades = UpgradeFile::Load(kData / "upgrades.json", error);
        ASSERT_TRUE(upgrades) << error;
        MakeCurrencyManager(std::move(*currencies));
        MakeUpgradeManager(std::move(*upgrades));
    }
};

// One row of a fault table. The label only identifies the row in a failure, the function edits the
// parsed file in place, and the message is the whole expected error, not a part of it. Holding the
// edit in a std::function lets rows use generic lambdas.
struct Spoil {
    const char* fault;
    std::function<void(nlohmann::json&)> spoil;
    const char* message;
};

TEST_F(EconomyFilesTest, ShippedFilesLoadWithEveryTypeAndPower) {
    LoadShipped();
    const auto* manager = PelloUpgradeManager::Instance();
    // The parser refuses a repeated type and knows four type names, so a count of four means one
    // upgrade of each.
    ASSERT_EQ(manager->upgrades.size(), 4u);
    EXPECT_GT(PelloUpgradeManager::GetPropertyValue(Type::Income, PropertyType::Power), 0.0);
    EXPECT_GT(PelloUpgradeManager::GetPropertyValue(Type::Speed, PropertyType::Power), 0.0);
    EXPECT_EQ(CurrencyManager::Instance()->DefaultCurrencyType, CurrencyType::Money);
}

TEST_F(EconomyFilesTest, ShippedPricesLetTheTutorialBuyWithFive) {
    LoadShipped();
    // Without the tutorial's price hold, too: the lessons point at these three purchases.
    EXPECT_LE(PelloUpgradeManager::GetPrice(Type::Merge), 5.0);
    // GetUpgrade answers null for a type that is not there, so this dereference relies on the file
    // having loaded with a Minion entry.
    PelloUpgrade& minion = *PelloUpgradeManager::GetUpgrade(Type::Minion);
    for (int purchase = 0; purchase < 2; ++purchase) {
        // Tops the balance up to exactly 5 instead of adding 5, so savings from a cheap first
        // purchase cannot help pay for the second. A first price of 3 leaves 2, and the next round
        // adds 3.
        CurrencyManager::CurrencyAdd(5 - CurrencyManager::GetAmount(CurrencyType::Money), CurrencyType::Money);
        EXPECT_TRUE(UpgradePurchase::Buy(minion)) << "minion purchase " << purchase;
    }
}

// The two test levels (160 and 180 voxels) pay for a small crew at the first Income; Income and Speed
// are priced for the shipped levels and may stay out of reach there.
TEST_F(EconomyFilesTest, ShippedPricesGrowACrewOnTheTestLevels) {
    LoadShipped();
    // The memory save holds no Income level yet, so this is the value at level 1, which the test
    // takes as the pay for one voxel.
    const double pay = PelloUpgradeManager::GetPropertyValue(Type::Income, PropertyType::Power);
    PelloUpgrade& minion = *PelloUpgradeManager::GetUpgrade(Type::Minion);
    EXPECT_LE(minion.CurrentPrice(), 10 * pay) << "a second minion within ten voxels";
    double crewPrice = 0;
    // Five purchases on top of the minion that level 1 stands for make the crew of six. The level
    // is raised directly, without paying, because only the sum of the prices matters; each price
    // must be read before the level moves on.
    for (int bought = 0; bought < 5; ++bought) {
        crewPrice += minion.CurrentPrice();
        minion.SetCurrentLevel(minion.CurrentLevel() + 1);
    }
    // A quarter of 160 voxels is 40, so the five purchases together must cost less than 40 times
    // the pay for a voxel. The smaller test level is used because it is the harder one to satisfy.
    EXPECT_LT(crewPrice, 160 * pay / 4) << "a crew of six for a quarter of the first test level";
    EXPECT_GE(minion.maxLevel, 3) << "a merge needs three minions";
}

TEST_F(EconomyFilesTest, UpgradeFaultsAreRefusedNamingTheField) {
    // The indexes follow the shipped order: 0 Income, 1 Speed, 2 Minion, 3 Merge. Limits in the
    // messages are part of the contract too, so changing an accepted range means changing the rows
    // that quote it.
    const Spoil cases[] = {
        {"missing field", [](auto& j) { j["upgrades"][1].erase("maxLevel"); },
         "bad.json: upgrades[1].maxLevel: is missing"},
        {"misspelt field", [](auto& j) { j["upgrades"][0]["maxLevle"] = 3; },
         "bad.json: upgrades[0].maxLevle: is not a known field"},
        {"unknown type name", [](auto& j) { j["upgrades"][2]["type"] = "Minions"; },
         "bad.json: upgrades[2].type: \"Minions\" is not one of Income, Speed, Minion, Merge"},
        {"enum as number", [](auto& j) { j["upgrades"][0]["priceIncreaseType"] = 1; },
         "bad.json: upgrades[0].priceIncreaseType: must be one of Linear, Exponential, Selected, Fixed, Custom"},
        {"price as text", [](auto& j) { j["upgrades"][3]["upgradeBasePrice"] = "5"; },
         "bad.json: upgrades[3].upgradeBasePrice: must be a number"},
        {"fractional level", [](auto& j) { j["upgrades"][3]["maxLevel"] = 2.5; },
         "bad.json: upgrades[3].maxLevel: must be a whole number"},
        {"type twice", [](auto& j) { j["upgrades"][3]["type"] = "Speed"; },
         "bad.json: upgrades[3].type: a second Speed upgrade (the first is upgrades[1])"},
        {"type missing", [](auto& j) { j["upgrades"].erase(3); }, "bad.json: upgrades: there is no Merge upgrade"},
        {"income without power", [](auto& j) { j["upgrades"][0]["properties"][0]["propertyType"] = "PropertySecond"; },
         "bad.json: upgrades[0].properties: the Income upgrade needs a Power property"},
        {"speed without properties", [](auto& j) { j["upgrades"][1]["properties"] = nlohmann::json::array(); },
         "bad.json: upgrades[1].properties: the Speed upgrade needs a Power property"},
        {"selected without prices", [](auto& j) { j["upgrades"][2]["priceIncreaseType"] = "Selected"; },
         "bad.json: upgrades[2].levelPrices: a Selected price needs at least one price"},
        {"custom price without keys",
         [](auto& j) {
             j["upgrades"][2]["priceIncreaseType"] = "Custom";
             // The curve is emptied explicitly, so the row does not depend on whether the shipped
             // entry carries keys.
             j["upgrades"][2]["customPriceCurve"] = nlohmann::json::array();
         },
         "bad.json: upgrades[2].customPriceCurve: a Custom price needs at least one key"},
        {"custom value without keys",
         [](auto& j) { j["upgrades"][0]["properties"][0]["valueIncreaseType"] = "Custom"; },
         "bad.json: upgrades[0].properties[0].customValueCurve: a Custom value needs at least one key"},
        {"keys out of order",
         [](auto& j) {
             // Two keys at the same time 2 are enough to be refused: times must strictly increase,
             // and the second key is the one named.
             j["upgrades"][1]["customPriceCurve"] = nlohmann::json::parse(R"([{"time":2,"value":1},{"time":2,"value":3}])");
         },
         "bad.json: upgrades[1].customPriceCurve[1].time: must be later than the key before it"},
        {"curve value too large",
         [](auto& j) { j["upgrades"][1]["customPriceCurve"] = nlohmann::json::parse(R"([{"time":1,"value":1e300}])"); },
         "bad.json: upgrades[1].customPriceCurve[0].value: 1e+300 is not in 0.01 to 1e+30"},
        {"not a list", [](auto& j) { j["upgrades"] = nlohmann::json::object(); }, "bad.json: upgrades: must be a list"},
        {"max level below 0", [](auto& j) { j["upgrades"][0]["maxLevel"] = -1; },
         "bad.json: upgrades[0].maxLevel: -1 is not in 1 to 10000"},
        {"available below level 0", [](auto& j) { j["upgrades"][1]["availableAtLevel"] = -3; },
         "bad.json: upgrades[1].availableAtLevel: -3 is not in 0 to 10000"},
        {"free base price", [](auto& j) { j["upgrades"][3]["upgradeBasePrice"] = 0; },
         "bad.json: upgrades[3].upgradeBasePrice: 0 is not in 0.01 to 1e+30"},
        {"negative price step", [](auto& j) { j["upgrades"][3]["linearPriceIncrease"] = -100; },
         "bad.json: upgrades[3].linearPriceIncrease: -100 is not in 0 to 1e+30"},
        {"prices that fall", [](auto& j) { j["upgrades"][0]["exponentialPriceModifier"] = 0.5; },
         "bad.json: upgrades[0].exponentialPriceModifier: 0.5 is not in 1 to 10"},
        {"negative listed price", [](auto& j) { j["upgrades"][2]["levelPrices"] = {5, -1}; },
         "bad.json: upgrades[2].levelPrices[1]: -1 is not in 0.01 to 1e+30"},
        {"free curve price",
         [](auto& j) { j["upgrades"][2]["customPriceCurve"] = nlohmann::json::parse(R"([{"time":1,"value":0}])"); },
         "bad.json: upgrades[2].customPriceCurve[0].value: 0 is not in 0.01 to 1e+30"},
        {"free unlock",
         [](auto& j) {
             // The entry is made unlockable as well, so the zero is a price that a player would
             // really be asked to pay.
             j["upgrades"][1]["isUnlockable"] = true;
             j["upgrades"][1]["unlockPrice"] = 0;
         },
         "bad.json: upgrades[1].unlockPrice: 0 is not in 0.01 to 1e+30"},
        {"zero income", [](auto& j) { j["upgrades"][0]["properties"][0]["upgradeBaseValue"] = 0; },
         "bad.json: upgrades[0].properties[0].upgradeBaseValue: 0 is not in 0.01 to 1e+06"},
        {"huge speed step", [](auto& j) { j["upgrades"][1]["properties"][0]["linearValueIncrease"] = 1e30; },
         "bad.json: upgrades[1].properties[0].linearValueIncrease: 1e+30 is not in 0 to 1e+06"},
    };
    for (const auto& c : cases) {
        // A fresh copy for every row keeps the faults from piling up; with two in one file, the
        // message could name the wrong one.
        nlohmann::json file = Shipped("upgrades.json");
        c.spoil(file);
        std::string error;
        EXPECT_FALSE(UpgradeFile::Parse(file.dump(), "bad.json", error)) << c.fault;
        // The full text is compared, so an error must carry the file name, the path to the field
        // and the reason, with nothing added. EXPECT lets the remaining rows run after a mismatch.
        EXPECT_EQ(error, c.message) << c.fault;
    }
}

TEST_F(EconomyFilesTest, CurrencyFaultsAreRefusedNamingTheField) {
    // Currency records are matched by position, so the list must hold Money, Coin and Diamond in
    // that order. Swapping the first two is reported at entry 0, where the mismatch is met first.
    const Spoil cases[] = {
        {"missing default", [](auto& j) { j.erase("DefaultCurrencyType"); }, "bad.json: DefaultCurrencyType: is missing"},
        {"unknown currency", [](auto& j) { j["DefaultCurrencyType"] = "Gold"; },
         "bad.json: DefaultCurrencyType: \"Gold\" is not one of Money, Coin, Diamond"},
        {"record left out", [](auto& j) { j["allCurrencies"].erase(2); },
         "bad.json: allCurrencies: must hold one record per currency (3), not 2"},
        {"records out of order", [](auto& j) { std::swap(j["allCurrencies"][0], j["allCurrencies"][1]); },
         "bad.json: allCurrencies[0].CurrencyType: entry 0 must be Money, not Coin"},
        {"template unset", [](auto& j) { j["allCurrencies"][1]["CurrencyFlowParticleTemplate"] = ""; },
         "bad.json: allCurrencies[1].CurrencyFlowParticleTemplate: must name a template"},
        {"start amount as text", [](auto& j) { j["allCurrencies"][0]["startAmount"] = "10"; },
         "bad.json: allCurrencies[0].startAmount: must be a number"},
        {"runtime field", [](auto& j) { j["allCurrencies"][0]["SessionAmount"] = 3; },
         "bad.json: allCurrencies[0].SessionAmount: is not a known field"},
        {"negative start", [](auto& j) { j["allCurrencies"][2]["startAmount"] = -5; },
         "bad.json: allCurrencies[2].startAmount: -5 is not in 0 to 1e+30"},
    };
    for (const auto& c : cases) {
        nlohmann::json file = Shipped("currencies.json");
        c.spoil(file);
        std::string error;
        EXPECT_FALSE(CurrencyFile::Parse(file.dump(), "bad.json", error)) << c.fault;
        EXPECT_EQ(error, c.message) << c.fault;
    }
}

TEST_F(EconomyFilesTest, UnreadableAndBrokenFilesNameTheFile) {
    std::string error;
    EXPECT_FALSE(UpgradeFile::Load(kData / "absent.json", error));
    // Load reports the path it was given, whereas Parse below reports the name passed beside the
    // text.
    EXPECT_EQ(error, (kData / "absent.json").string() + ": cannot be read");
    EXPECT_FALSE(CurrencyFile::Parse("{\"DefaultCurrencyType\":", "currencies.json", error));
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. The detail inside the parentheses is left open.
    EXPECT_EQ(error.rfind("currencies.json: not valid JSON (", 0), 0u) << error;
}

}  // namespace
