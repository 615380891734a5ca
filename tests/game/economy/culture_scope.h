// Pins the culture for one test and puts en-US back afterwards.
#pragma once

#include <string_view>

#include "engine/core/culture.h"

class CultureScope {
public:
    explicit CultureScope(std::string_view name) { engine::Culture::SetCurrent(name); }
    ~CultureScope() { engine::Culture::SetCurrent("en-US"); }
    CultureScope(const CultureScope&) = delete;
    CultureScope& operator=(const CultureScope&) = delete;
};
