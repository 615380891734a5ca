// The one place where balances change; every gain or spending is announced through two events.
#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/core/transform.h"
#include "game/economy/currency.h"
#include "game/economy/currency_data.h"
#include "game/economy/currency_flow_object_type.h"
#include "game/flow/scene_singleton.h"

class CurrencyManager : public SceneSingleton<CurrencyManager> {
public:
    CurrencyManager() = default;
    explicit CurrencyManager(CurrencyData data);

    ::CurrencyType DefaultCurrencyType = ::CurrencyType::Money;
    // Indexed by the currency's value.
    std::vector<Currency> allCurrencies;

    // (senderPos, amount, objectType, type): a gain or spending was announced. senderPos is where
    // the gain is shown, or null; it is only valid during the call.
    static inline engine::Event<engine::Transform*, double, CurrencyFlowObjectType, ::CurrencyType>
        OnCurrencyChange;
    // A stored balance has just changed; listeners ignore an absent currency.
    static inline engine::Event<std::optional<::CurrencyType>> OnCurrencyValueChanged;

    void Awake() override;

    // On the registered manager. An immediate change, used for every gain and spending in play.
    static void CurrencyAdd(double amount, ::CurrencyType currencyType);
    // Only announced: the counter that flies the gain in stores it on arrival with CurrencyAdd.
    static void CurrencyAddFlow(double amount, engine::Transform* senderPos, ::CurrencyType currencyType);
    static void CurrencyAddParticle(double amount, engine::Transform* senderPos, ::CurrencyType currencyType);
    static void CurrencyAddObject(double amount, engine::Transform* senderPos, ::CurrencyType currencyType);
    // 0 (logged) without a manager or a record of that currency.
    static double GetAmount(::CurrencyType type);
    static double GetSessionAmount(::CurrencyType type);
    // The same for the default currency; SetAmount(value) writes the balance without any event.
    static double Amount();
    static void SetAmount(double value);
    static double SessionAmount();
    static void SetSessionAmount(double value);

    // Store the new balance, then raise OnCurrencyValueChanged.
    void ChangeAmount(double diff, ::CurrencyType type);
    void SetAmount(double value, ::CurrencyType type);
    // Without a sender: stored, announced, and a gain counts into the session amount. With one:
    // announced only.
    void AddAmount(double amount, ::CurrencyType currencyType, engine::Transform* senderPos,
                   CurrencyFlowObjectType objectType);
    ::CurrencyType defaultCurrencyTypeID() const { return DefaultCurrencyType; }

    // The record of that currency, or null (logged) when the list has none at its index.
    Currency* GetCurrency(::CurrencyType type);
};
