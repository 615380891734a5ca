// Cultures: number separators and region/currency facts, and which one is current.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct CultureInfo {
    std::string name;               // "en-US"
    std::string groupSeparator;     // "," in en-US, "." in de-DE
    std::string decimalSeparator;   // "." in en-US, "," in de-DE
    std::string regionName;         // "US"
    std::string isoCurrencySymbol;  // "USD"
    std::string currencySymbol;     // "$"
};

class Culture {
public:
    // The culture in force; en-US until something else is set.
    static const CultureInfo& Current();
    // Sets the current culture by name ("de-DE", "de_DE.UTF-8" and "de" all work); unknown means en-US.
    static void SetCurrent(std::string_view name);
    static const CultureInfo& Invariant();
    // The specific cultures we know, in a stable order.
    static const std::vector<CultureInfo>& All();
    static const CultureInfo* Find(std::string_view name);
    // The platform's language from the environment (LC_ALL, LC_MESSAGES, LANG), e.g. "de_DE.UTF-8".
    static std::string FromEnvironment();
};

}  // namespace engine
