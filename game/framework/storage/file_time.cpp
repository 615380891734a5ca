// Conversions between timestamps and stored file times.
#include "game/framework/storage/file_time.h"

#include <limits>

namespace Pello::Data {

// Shifts tick counts between the clock's 1970 epoch and the 1601 epoch of stored times, refusing
// values the shift cannot carry.
std::optional<std::int64_t> FileTime::FromTimestamp(Timestamp time) {
    const std::int64_t ticks = time.time_since_epoch().count();
    // Tested before adding, since signed overflow is undefined; exactly -kUnixEpoch still passes
    // and gives 0.
    if (ticks < -kUnixEpoch || ticks > std::numeric_limits<std::int64_t>::max() - kUnixEpoch) return std::nullopt;
    return ticks + kUnixEpoch;
}

std::optional<Timestamp> FileTime::ToTimestamp(std::int64_t fileTime) {
    if (fileTime < 0) return std::nullopt;
    return Timestamp(Ticks(fileTime - kUnixEpoch));
}

Timestamp FileTime::Now() { return std::chrono::floor<Ticks>(std::chrono::system_clock::now()); }

Timestamp FileTime::OneYearBefore(Timestamp time) {
    using namespace std::chrono;
    const sys_days day = floor<days>(time);
    year_month_day date{day};
    date -= years{1};
    // Taking off a year keeps the day number, so 29 February can turn into a date that does not
    // exist.
    if (!date.ok()) date = date.year() / date.month() / last;
    return Timestamp(sys_days(date)) + (time - day);
}

}  // namespace Pello::Data
