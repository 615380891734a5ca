// Timestamps as stored: UTC file time, the count of 100-nanosecond ticks since 1601-01-01 00:00 UTC.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <ratio>

namespace Pello::Data {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
// A UTC date and time at file-time resolution.
using Timestamp = std::chrono::sys_time<Ticks>;

class FileTime {
public:
    // Ticks between 1601-01-01 and 1970-01-01.
    static constexpr std::int64_t kUnixEpoch = 116'444'736'000'000'000;

    // Nothing for a time before 1601 or too far ahead to count in 64 bits.
    static std::optional<std::int64_t> FromTimestamp(Timestamp time);
    // Nothing for a negative file time.
    static std::optional<Timestamp> ToTimestamp(std::int64_t fileTime);
    // Now, in UTC, at file-time resolution.
    static Timestamp Now();
    // The same date and time one calendar year earlier; 29 February becomes 28 February.
    static Timestamp OneYearBefore(Timestamp time);
};

}  // namespace Pello::Data
