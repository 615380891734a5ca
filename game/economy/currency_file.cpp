// currencies.json to CurrencyData, then the rules the currency manager relies on.
#include "game/economy/currency_file.h"

#include "game/economy/asset_json.h"

namespace {

// Shipped at 0; a start amount above the dearest price would buy the whole game at once.
constexpr double kMostStartAmount = 1e30;

// Builds the currency configuration from JSON text in two passes. ReadData and ReadCurrency check
// each field by itself, its name, kind and range, and throw on the first fault; Check then tests
// what needs the whole record list and returns its fault as text. Parse runs both and turns either
// kind of failure into an error that starts with the file's name, so callers get complete data or
// nothing. The names here must stay in the enumeration's order, as their index is cast to it.
CurrencyType ReadType(const AssetJson& in) { return static_cast<CurrencyType>(in.Choice({"Money", "Coin", "Diamond"})); }

Currency ReadCurrency(const AssetJson& in) {
    in.OnlyKeys({"CurrencyType", "CurrencyFlowTemplate", "CurrencyFlowObjectTemplate", "CurrencyFlowParticleTemplate",
                 "addStartAmount", "startAmount"});
    Currency currency;
    currency.CurrencyType = ReadType(in.Field("CurrencyType"));
    currency.CurrencyFlowTemplate = in.Field("CurrencyFlowTemplate").Text();
    currency.CurrencyFlowObjectTemplate = in.Field("CurrencyFlowObjectTemplate").Text();
    currency.CurrencyFlowParticleTemplate = in.Field("CurrencyFlowParticleTemplate").Text();
    currency.addStartAmount = in.Field("addStartAmount").Bool();
    currency.startAmount = in.Field("startAmount").Double(0.0, kMostStartAmount);
    return currency;
}

CurrencyData ReadData(const nlohmann::json& json) {
    // With an empty root path, messages start at the field itself, such as
    // "allCurrencies[1].startAmount".
    const AssetJson root(json, "");
    root.OnlyKeys({"DefaultCurrencyType", "allCurrencies"});
    CurrencyData data;
    data.DefaultCurrencyType = ReadType(root.Field("DefaultCurrencyType"));
    const AssetJson list = root.Field("allCurrencies");
    for (size_t i = 0; i < list.Size(); ++i) data.allCurrencies.push_back(ReadCurrency(list.At(i)));
    return data;
}

}  // namespace

std::string CurrencyFile::Check(const CurrencyData& data) {
    const auto& list = data.allCurrencies;
    // The count is checked first; with the order check below, each currency then has exactly one
    // record.
    if (list.size() != static_cast<size_t>(kCurrencyTypeCount)) {
        return "allCurrencies: must hold one record per currency (" + std::to_string(kCurrencyTypeCount) +
               "), not " + std::to_string(list.size());
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string at = "allCurrencies[" + std::to_string(i) + "]";
        const auto expected = static_cast<CurrencyType>(i);
        // This catches repeats as well as wrong order: Money followed by Money fails at entry 1.
        if (list[i].CurrencyType != expected) {
            return at + ".CurrencyType: entry " + std::to_string(i) + " must be " + CurrencyTypeName(expected) +
                   ", not " + CurrencyTypeName(list[i].CurrencyType);
        }
        const std::pair<const char*, const std::string*> templates[] = {
            {"CurrencyFlowTemplate", &list[i].CurrencyFlowTemplate},
            {"CurrencyFlowObjectTemplate", &list[i].CurrencyFlowObjectTemplate},
            {"CurrencyFlowParticleTemplate", &list[i].CurrencyFlowParticleTemplate},
        };
        for (const auto& [field, name] : templates) {
            if (name->empty()) return at + "." + field + ": must name a template";
        }
    }
    return "";
}

std::optional<CurrencyData> CurrencyFile::Parse(const std::string& text, const std::string& name, std::string& error) {
    try {
        // The parsed document is a temporary that lasts until ReadData returns, which is enough
        // because CurrencyData keeps copies.
        CurrencyData data = ReadData(nlohmann::json::parse(text));
        if (std::string fault = Check(data); !fault.empty()) {
            error = name + ": " + fault;
            return std::nullopt;
        }
        return data;
    } catch (const nlohmann::json::parse_error& e) {
        error = name + ": not valid JSON (" + e.what() + ")";
    } catch (const AssetFieldError& e) {
        error = name + ": " + e.what();
    }
    return std::nullopt;
}

std::optional<CurrencyData> CurrencyFile::Load(const std::filesystem::path& file, std::string& error) {
    // ReadText has already put the file's name in error, so a failed read passes it on as it is.
    auto text = AssetJson::ReadText(file, error);
    if (!text) return std::nullopt;
    return Parse(*text, file.string(), error);
}
