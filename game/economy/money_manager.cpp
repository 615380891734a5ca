// The money rule of a placed voxel.
#include "game/economy/money_manager.h"

#include "engine/core/log.h"
#include "game/economy/currency_manager.h"
#include "game/feedback/sound_manager.h"

// Stores the payment and plays the coin sound before checking moneyPoint, so a null point costs
// only the OnMoneyGiven event and logs an error, not the money.
void MoneyManager::GiveMoney(engine::Transform* moneyPoint, double moneyAmount) {
    CurrencyManager::CurrencyAdd(moneyAmount, CurrencyType::Money);
    SoundManager::PlaySound(Sounds::Coin);
    if (!moneyPoint) {
        engine::Log::Error("Money was given without a point to show it at");
        return;
    }
    OnMoneyGiven.Invoke(moneyPoint->Position(), moneyAmount);
}
