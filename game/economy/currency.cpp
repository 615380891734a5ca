// Stored balance and start grant of one currency, through the typed preference store.
#include "game/economy/currency.h"

#include <limits>

#include "game/framework/storage/prefs_store.h"

using Pello::Data::PrefsStore;

std::string Currency::AmountKey() const { return "Currency" + CurrencyTypeName(CurrencyType); }

std::string Currency::AmountStartKey() const { return AmountKey() + "isStart"; }

// A balance is never negative, and a NaN or an infinity would stop every purchase or give them all away.
// Older saves are read as their culture wrote numbers, so the culture is part of what was read.
double Currency::Amount() const {
    const AmountSource source{CurrencyType, &engine::Culture::Current()};
    return amountRead_.Get(source, [this] {
        return PrefsStore::GetDoubleWithin(AmountKey(), 0.0, 0.0, std::numeric_limits<double>::max());
    });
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
