// One currency's record: its flight templates, its start grant, its stored and session amounts.
#pragma once

#include <string>

#include "engine/core/culture.h"
#include "game/economy/currency_type.h"
#include "game/framework/storage/store_memo.h"

class Currency {
public:
    ::CurrencyType CurrencyType = ::CurrencyType::Money;
    // Names of the pooled templates that carry a visible gain of this currency to its counter.
    std::string CurrencyFlowTemplate;
    std::string CurrencyFlowObjectTemplate;
    std::string CurrencyFlowParticleTemplate;
    // Whether a new player is given startAmount.
    bool addStartAmount = false;
    double startAmount = 0.0;
    // Gained since the manager was made; never stored.
    double SessionAmount = 0.0;

    // "CurrencyMoney", and "CurrencyMoneyisStart" for the flag of the start grant.
    std::string AmountKey() const;
    std::string AmountStartKey() const;
    // The stored balance (0 when none is stored yet), finite and not negative; setting it raises no event.
    double Amount() const;
    void SetAmount(double value) const;

    // The object-pool keys of the three templates, as recorded at start.
    const std::string& CurrencyFlowName() const { return flowName_; }
    const std::string& CurrencyFlowObjectName() const { return flowObjectName_; }
    const std::string& CurrencyFlowParticleName() const { return flowParticleName_; }

    // On the manager's creation: records the pool keys, and on saved level 0 grants the start
    // amount once per player (it replaces whatever balance was there).
    void Initialize(int savedLevel);

private:
    struct AmountSource {
        ::CurrencyType type = ::CurrencyType::Money;
        const engine::CultureInfo* culture = nullptr;
        bool operator==(const AmountSource&) const = default;
    };

    std::string flowName_;
    std::string flowObjectName_;
    std::string flowParticleName_;
    // The balance (kept as text) as last read; payments ask for it many times each.
    mutable Pello::Data::StoreMemo<double, AmountSource> amountRead_{engine::ValueKind::String};
};
