// Names of the currencies.
#include "game/economy/currency_type.h"

// Turns a currency into its fixed text; a value no case matches, such as 7, gives "7".
std::string CurrencyTypeName(CurrencyType type) {
    switch (type) {
        case CurrencyType::Money: return "Money";
        case CurrencyType::Coin: return "Coin";
        case CurrencyType::Diamond: return "Diamond";
    }
    return std::to_string(static_cast<int>(type));
}
