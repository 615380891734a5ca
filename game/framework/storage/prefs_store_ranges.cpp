// Checked reads of saved numbers: out-of-range values clamped, non-finite ones replaced, each logged once.
#include "game/framework/storage/prefs_store.h"

#include <cmath>
#include <type_traits>

#include "engine/core/log.h"
#include "game/framework/storage/double_text.h"

namespace Pello::Data {
namespace {

template <typename T>
std::string Shown(T value) {
    if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else {
        return DoubleText::Format(static_cast<double>(value));
    }
}

// The value to keep instead of a saved one; the saved one when it is sound.
template <typename T>
T Checked(T saved, T defaultValue, T low, T high) {
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(saved)) return defaultValue;
    }
    if (saved < low) return low;
    if (saved > high) return high;
    return saved;
}

// Whether the saved value has to go; if so, says what replaces it.
template <typename T>
bool Replaced(const std::string& key, T saved, T kept, T low, T high) {
    if (saved == kept) return false;
    engine::Log::Error("Saved " + key + " is " + Shown(saved) + ", outside " + Shown(low) + ".." + Shown(high) +
                       "; using " + Shown(kept) + " instead");
    return true;
}

}  // namespace

std::int32_t PrefsStore::GetIntWithin(const std::string& key, std::int32_t defaultValue, std::int32_t low,
                                      std::int32_t high) {
    const std::int32_t saved = GetInt(key, defaultValue);
    const std::int32_t kept = Checked(saved, defaultValue, low, high);
    if (Replaced(key, saved, kept, low, high)) SetInt(key, kept);
    return kept;
}

double PrefsStore::GetDoubleWithin(const std::string& key, double defaultValue, double low, double high) {
    const double saved = GetDouble(key, defaultValue);
    const double kept = Checked(saved, defaultValue, low, high);
    if (Replaced(key, saved, kept, low, high)) SetDouble(key, kept);
    return kept;
}

}  // namespace Pello::Data
