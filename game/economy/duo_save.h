// Duo values and arrays kept as text entries of the key-value store.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/economy/duo.h"

// One text entry per key: "3,1" for a Duo, "1,0|3,1|0,2" for an array. Every call needs a
// current store; without one the error is logged and the call reads nothing, writes nothing.
class Duo::Save {
public:
    using DuoArray = std::vector<std::optional<Duo>>;

    static bool SetDuo(const std::string& key, const Duo& value);
    // None when the key is missing or its text is not a Duo (the latter logged).
    static std::optional<Duo> GetDuo(const std::string& key);
    // The stored Duo if the key exists; otherwise defaultValue, which is then stored. A stored
    // text that is not a Duo is logged and gives defaultValue, leaving the entry as it is.
    static Duo GetDuo(const std::string& key, const Duo& defaultValue);

    // An empty array is stored as the empty text and reads back empty.
    static bool SetDuoArray(const std::string& key, const std::vector<Duo>& duoArray);
    // Empty when the key is missing; a part that is not a Duo gives none in its slot (logged).
    static DuoArray GetDuoArray(const std::string& key);
    // The stored array if the key exists, else defaultSize copies of defaultValue, not stored.
    static DuoArray GetDuoArray(const std::string& key, const Duo& defaultValue, int defaultSize);
    // The stored array if the key exists, else defaultArray, which is then stored.
    static DuoArray GetDuoArray(const std::string& key, const std::vector<Duo>& defaultArray);
};
