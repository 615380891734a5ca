// The culture table and the current-culture slot, with lookup by locale names of every common shape.
#include "engine/core/culture.h"

#include <cctype>
#include <cstdlib>

#include "engine/core/log.h"

namespace engine {
namespace {

// Order matters twice: a bare language picks its first culture here, and a currency code
// finds its symbol through the first culture that uses it.
const std::vector<CultureInfo>& Table() {
    static const std::vector<CultureInfo> table = {
        {"en-US", ",", ".", "US", "USD", "$"},
        {"en-GB", ",", ".", "GB", "GBP", "\u00A3"},
        {"de-DE", ".", ",", "DE", "EUR", "\u20AC"},
        {"fr-FR", "\u202F", ",", "FR", "EUR", "\u20AC"},
        {"es-ES", ".", ",", "ES", "EUR", "\u20AC"},
        {"it-IT", ".", ",", "IT", "EUR", "\u20AC"},
        {"tr-TR", ".", ",", "TR", "TRY", "\u20BA"},
        {"pt-BR", ".", ",", "BR", "BRL", "R$"},
        {"ru-RU", "\u00A0", ",", "RU", "RUB", "\u20BD"},
        {"ja-JP", ",", ".", "JP", "JPY", "\u00A5"},
        {"zh-CN", ",", ".", "CN", "CNY", "\u00A5"},
        {"ko-KR", ",", ".", "KR", "KRW", "\u20A9"},
    };
    return table;
}

const CultureInfo*& CurrentSlot() {
    static const CultureInfo* current = &Table().front();
    return current;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// "de_DE.UTF-8@euro" -> "de-DE": the encoding and modifier say nothing about the culture.
std::string Normalise(std::string_view name) {
    name = name.substr(0, name.find_first_of(".@"));
    std::string out(name);
    for (char& c : out) {
        if (c == '_') c = '-';
    }
    return out;
}

std::string_view LanguageOf(std::string_view name) { return name.substr(0, name.find('-')); }

}  // namespace

const CultureInfo& Culture::Current() { return *CurrentSlot(); }

void Culture::SetCurrent(std::string_view name) {
    const CultureInfo* found = Find(name);
    if (found == nullptr) {
        if (!name.empty()) Log::Info("Unknown culture \"" + std::string(name) + "\", using en-US");
        found = &Table().front();
    }
    CurrentSlot() = found;
}

const CultureInfo& Culture::Invariant() {
    static const CultureInfo invariant{"", ",", ".", "IV", "XDR", "\u00A4"};
    return invariant;
}

const std::vector<CultureInfo>& Culture::All() { return Table(); }

const CultureInfo* Culture::Find(std::string_view name) {
    const std::string wanted = Normalise(name);
    for (const CultureInfo& culture : Table()) {
        if (EqualsIgnoreCase(culture.name, wanted)) return &culture;
    }
    // A region we have no entry for still shares its language's separators more often than not.
    const std::string_view language = std::string_view(wanted).substr(0, wanted.find('-'));
    if (language.empty()) return nullptr;
    for (const CultureInfo& culture : Table()) {
        if (EqualsIgnoreCase(LanguageOf(culture.name), language)) return &culture;
    }
    return nullptr;
}

std::string Culture::FromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        // "C" and "POSIX" name no language: the default culture stands.
        const std::string name = Normalise(value);
        return name == "C" || name == "POSIX" ? "" : value;
    }
    return "";
}

}  // namespace engine
