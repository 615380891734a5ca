// A world with a memory save, and quick ways to make the currency and upgrade managers in it.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/storage/memory_store.h"
#include "game/economy/currency_manager.h"
#include "game/economy/pello_upgrade_manager.h"
#include "game/flow/save_data.h"

// Gives each economy test its own memory save and runtime, and builds currencies and upgrades with
// few arguments. SetUp installs the save and marks the tutorial as completed, so ordinary prices
// apply unless a test clears that flag. A test then creates the managers it needs, which the
// static calls on those classes find. TearDown undoes the static state, since events and the
// current store pointer outlive a fixture object.
class EconomyTest : public testing::Test {
protected:
    // Most cases price upgrades after the tutorial; the tutorial cases clear the flag.
    void SetUp() override {
        engine::KeyValueStore::SetCurrent(&store);
        SaveData::SetTutorialCompleted(true);
    }
    void TearDown() override {
        // Subscribers in these tests capture locals by reference, so a handler left on a static
        // event would later run on dead variables.
        CurrencyManager::OnCurrencyChange.Clear();
        CurrencyManager::OnCurrencyValueChanged.Clear();
        PelloUpgradeManager::OnUpgrade.Clear();
        engine::KeyValueStore::SetCurrent(nullptr);
    }

    // Money gives MoneyFlow, MoneyFlowObject and MoneyFlowParticle, so no template name is left
    // empty.
    static Currency Record(CurrencyType type, bool addStartAmount = false, double startAmount = 0.0) {
        Currency currency;
        currency.CurrencyType = type;
        currency.CurrencyFlowTemplate = CurrencyTypeName(type) + "Flow";
        currency.CurrencyFlowObjectTemplate = CurrencyTypeName(type) + "FlowObject";
        currency.CurrencyFlowParticleTemplate = CurrencyTypeName(type) + "FlowParticle";
        currency.addStartAmount = addStartAmount;
        currency.startAmount = startAmount;
        return currency;
    }
    static CurrencyData ThreeCurrencies() {
        return {CurrencyType::Money, {Record(CurrencyType::Money), Record(CurrencyType::Coin), Record(CurrencyType::Diamond)}};
    }
    CurrencyManager* MakeCurrencyManager(CurrencyData data = ThreeCurrencies()) {
        return engine::GameObject::Create("CurrencyManager")->AddComponent<CurrencyManager>(std::move(data));
    }
    PelloUpgradeManager* MakeUpgradeManager(std::vector<PelloUpgrade> upgrades) {
        return engine::GameObject::Create("UpgradeManager")->AddComponent<PelloUpgradeManager>(std::move(upgrades));
    }

    // The property type and the kind of increase stay at their defaults, which read as Power and
    // linear: base 2 and step 0.5 give 3.5 at level 4.
    static PelloUpgradeProperty Power(double base, double step) {
        PelloUpgradeProperty property;
        property.upgradeBaseValue = base;
        property.linearValueIncrease = step;
        return property;
    }
    // Relies on the default price kind being linear: base 10 and step 5 cost 10 at level 1 and 15
    // at level 2.
    static PelloUpgrade Linear(PelloUpgrade::UpgradeType type, double base, double step, int maxLevel = 10) {
        PelloUpgrade upgrade;
        upgrade.type = type;
        upgrade.maxLevel = maxLevel;
        upgrade.upgradeBasePrice = base;
        upgrade.linearPriceIncrease = step;
        return upgrade;
    }

    // Members are destroyed in reverse order, so the runtime goes first and the store is still
    // alive while it shuts down.
    engine::MemoryStore store;
    engine::Runtime runtime;
};
