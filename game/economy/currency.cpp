// Stored balance and start grant of one currency, through the typed preference store.
#include "game/economy/currency.h"

#include <limits>

#include "engine/storage/key_value_store.h"
#include "game/framework/storage/prefs_store.h"

using Pello::Data::PrefsStore;

std::string Currency::AmountKey() const { return "Currency" + CurrencyTypeName(CurrencyType); }

std::string Currency::AmountStartKey() const { return AmountKey() + "isStart"; }

double Currency::Amount() const {
    const engine::KeyValueStore* store = engine::KeyValueStore::Current();
    const AmountRead& last = amountRead_;
    if (store && last.store == store && last.generation == store->Generation() && last.type == CurrencyType) {
        return last.amount;
    }
    const double amount = ReadAmount();
    // Taken after the read: a bad saved value is replaced as it is read, which moves the generation.
    if (store) amountRead_ = {store, store->Generation(), CurrencyType, amount};
    return amount;
}

// A balance is never negative, and a NaN or an infinity would stop every purchase or give them all away.
double Currency::ReadAmount() const {
    return PrefsStore::GetDoubleWithin(AmountKey(), 0.0, 0.0, std::numeric_limits<double>::max());
}

void Currency::SetAmount(double value) const { PrefsStore::SetDouble(AmountKey(), value); }

void Currency::Initialize(int savedLevel) {
    flowName_ = CurrencyFlowTemplate;
    flowObjectName_ = CurrencyFlowObjectTemplate;
    flowParticleName_ = CurrencyFlowParticleTemplate;
    if (savedLevel != 0 || !addStartAmount || PrefsStore::GetBool(AmountStartKey(), false)) return;
    // The flag goes first so that a grant is never given twice.
    PrefsStore::SetBool(AmountStartKey(), true);
    SetAmount(startAmount);
}
