// Balances: start grants on creation, stored changes, announcements and session tallies.
#include "game/economy/currency_manager.h"

#include "engine/core/log.h"
#include "game/flow/save_data.h"

// Holds the currency records and routes every balance change through them. The static calls look
// up the manager with Instance() and do nothing, or give 0, when there is none. The CurrencyAdd
// family differs only in the sender and object type passed to AddAmount, which stores at once
// without a sender and merely announces with one. Records are reached through GetCurrency, which
// depends on the list order matching the enumeration values.
CurrencyManager::CurrencyManager(CurrencyData data)
    : DefaultCurrencyType(data.DefaultCurrencyType), allCurrencies(std::move(data.allCurrencies)) {}

void CurrencyManager::Awake() {
    SceneSingleton::Awake();
    const int savedLevel = SaveData::CurrentLevel();
    // The saved level is read once before the loop, so all records are initialized against the
    // same value.
    for (Currency& currency : allCurrencies) currency.Initialize(savedLevel);
}

Currency* CurrencyManager::GetCurrency(::CurrencyType type) {
    const auto index = static_cast<size_t>(type);
    // The bound keeps the access valid and also refuses a negative value, which the cast turns
    // into a huge index. The type test catches a list in another order: with Coin at index 0,
    // asking for Money gives null instead of the wrong balance.
    if (index < allCurrencies.size() && allCurrencies[index].CurrencyType == type) return &allCurrencies[index];
    engine::Log::Error("CurrencyManager has no record of " + CurrencyTypeName(type) + " at index " +
                       std::to_string(index));
    return nullptr;
}

void CurrencyManager::ChangeAmount(double diff, ::CurrencyType type) {
    Currency* currency = GetCurrency(type);
    if (!currency) return;
    // A negative diff spends: 50 with -20 is set to 30. The record is written before the event, so
    // listeners run after the change.
    currency->SetAmount(currency->Amount() + diff);
    OnCurrencyValueChanged(type);
}

void CurrencyManager::SetAmount(double value, ::CurrencyType type) {
    Currency* currency = GetCurrency(type);
    if (!currency) return;
    currency->SetAmount(value);
    OnCurrencyValueChanged(type);
}

void CurrencyManager::AddAmount(double amount, ::CurrencyType currencyType, engine::Transform* senderPos,
                                CurrencyFlowObjectType objectType) {
    // With a sender nothing is stored here, because the counter's later CurrencyAdd would
    // otherwise add the same gain twice. Without one, OnCurrencyValueChanged is raised before
    // OnCurrencyChange.
    if (!senderPos) ChangeAmount(amount, currencyType);
    OnCurrencyChange(senderPos, amount, objectType, currencyType);
    // A flown gain is tallied when it comes back without a sender. Spending never lowers the
    // tally: +10 followed by -4 leaves it 10 higher.
    if (senderPos || amount <= 0.0) return;
    // Looked up after the listeners ran, so no record pointer is held across them.
    if (Currency* currency = GetCurrency(currencyType)) currency->SessionAmount += amount;
}

void CurrencyManager::CurrencyAdd(double amount, ::CurrencyType currencyType) {
    if (CurrencyManager* manager = Instance()) {
        manager->AddAmount(amount, currencyType, nullptr, CurrencyFlowObjectType::UiSprite);
    }
}

void CurrencyManager::CurrencyAddFlow(double amount, engine::Transform* senderPos, ::CurrencyType currencyType) {
    if (CurrencyManager* manager = Instance()) {
        manager->AddAmount(amount, currencyType, senderPos, CurrencyFlowObjectType::UiSprite);
    }
}

void CurrencyManager::CurrencyAddParticle(double amount, engine::Transform* senderPos,
                                          ::CurrencyType currencyType) {
    if (CurrencyManager* manager = Instance()) {
        manager->AddAmount(amount, currencyType, senderPos, CurrencyFlowObjectType::Particle);
    }
}

void CurrencyManager::CurrencyAddObject(double amount, engine::Transform* senderPos, ::CurrencyType currencyType) {
    if (CurrencyManager* manager = Instance()) {
        manager->AddAmount(amount, currencyType, senderPos, CurrencyFlowObjectType::WorldObject);
    }
}

double CurrencyManager::GetAmount(::CurrencyType type) {
    CurrencyManager* manager = Instance();
    Currency* currency = manager ? manager->GetCurrency(type) : nullptr;
    // A missing manager and a missing record both end as 0, so callers cannot tell them from an
    // empty balance.
    return currency ? currency->Amount() : 0.0;
}

double CurrencyManager::GetSessionAmount(::CurrencyType type) {
    CurrencyManager* manager = Instance();
    Currency* currency = manager ? manager->GetCurrency(type) : nullptr;
    return currency ? currency->SessionAmount : 0.0;
}

double CurrencyManager::Amount() {
    CurrencyManager* manager = Instance();
    return manager ? GetAmount(manager->DefaultCurrencyType) : 0.0;
}

void CurrencyManager::SetAmount(double value) {
    CurrencyManager* manager = Instance();
    Currency* currency = manager ? manager->GetCurrency(manager->DefaultCurrencyType) : nullptr;
    // Writing through the record, not the two-argument SetAmount, is what leaves
    // OnCurrencyValueChanged unraised.
    if (currency) currency->SetAmount(value);
}

double CurrencyManager::SessionAmount() {
    CurrencyManager* manager = Instance();
    return manager ? GetSessionAmount(manager->DefaultCurrencyType) : 0.0;
}

void CurrencyManager::SetSessionAmount(double value) {
    CurrencyManager* manager = Instance();
    Currency* currency = manager ? manager->GetCurrency(manager->DefaultCurrencyType) : nullptr;
    if (currency) currency->SessionAmount = value;
}
