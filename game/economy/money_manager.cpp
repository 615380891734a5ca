// The money rule of a placed voxel.
#include "game/economy/money_manager.h"

#include "game/economy/currency_manager.h"

void MoneyManager::GiveMoney([[maybe_unused]] engine::Transform* moneyPoint, double moneyAmount) {
    CurrencyManager::CurrencyAdd(moneyAmount, CurrencyType::Money);
}
