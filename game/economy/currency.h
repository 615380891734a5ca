// One currency's record: its flight templates, its start grant, its stored and session amounts.
#pragma once

#include <cstdint>
#include <string>

#include "game/economy/currency_type.h"

namespace engine {
class KeyValueStore;
}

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
    // Kept while the store and its generation stay the same: every payment and card reads it.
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
    struct AmountRead {
        const engine::KeyValueStore* store = nullptr;
        uint64_t generation = 0;
        ::CurrencyType type = ::CurrencyType::Money;
        double amount = 0.0;
    };
    double ReadAmount() const;

    mutable AmountRead amountRead_;
    std::string flowName_;
    std::string flowObjectName_;
    std::string flowParticleName_;
};
