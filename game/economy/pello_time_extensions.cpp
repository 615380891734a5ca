// Time span texts; components are truncated toward zero like a clock's fields.
#include "game/economy/pello_time_extensions.h"

#include <cstdint>

namespace {

using std::chrono::duration_cast;

// Splits a time span into clock fields and writes the leading ones as short text. The days are the
// whole total, while hours, minutes and seconds are what remains within the next larger unit. Most
// formatters test the fields from days downwards and stop at the first one above zero, so the
// order of those tests decides which unit is shown. The colon form has no such choice and counts
// whole minutes instead.
struct Components {
    int64_t totalDays;
    int64_t hours;
    int64_t minutes;
    int64_t seconds;
};

// 100000 seconds give 1 day, 27 % 24 = 3 hours, 1666 % 60 = 46 minutes and 40 seconds.
Components Split(PelloTimeExtensions::TimeSpan span) {
    return {duration_cast<std::chrono::days>(span).count(), duration_cast<std::chrono::hours>(span).count() % 24,
            duration_cast<std::chrono::minutes>(span).count() % 60,
            duration_cast<std::chrono::seconds>(span).count() % 60};
}

std::string Pair(int64_t first, const char* firstUnit, int64_t second, const char* secondUnit) {
    return std::to_string(first) + firstUnit + " " + std::to_string(second) + secondUnit;
}

std::string Counted(int64_t count, const char* unit, bool singular) {
    return std::to_string(count) + " " + unit + (singular ? "" : "s");
}

}  // namespace

std::string PelloTimeExtensions::TimeFormat(TimeSpan span, bool isShort) {
    const Components c = Split(span);
    // The second unit is written even when it is zero, so exactly one day reads "1d 0h"; smaller
    // units are dropped.
    if (c.totalDays >= 1) return Pair(c.totalDays, "d", c.hours, isShort ? "h" : "hr");
    if (c.hours > 0) return Pair(c.hours, isShort ? "h" : "hr", c.minutes, isShort ? "m" : "min");
    if (c.minutes > 0) return Pair(c.minutes, isShort ? "m" : "min", c.seconds, isShort ? "s" : "sec");
    return std::to_string(c.seconds) + (isShort ? "s" : "sec");
}

std::string PelloTimeExtensions::TimeFormatSingleElement(TimeSpan span) {
    const Components c = Split(span);
    if (c.totalDays >= 1) return Counted(c.totalDays, "day", c.totalDays == 1);
    if (c.hours > 0) return Counted(c.hours, "hour", c.hours < 2);
    if (c.minutes > 0) return Counted(c.minutes, "minute", c.minutes < 2);
    return Counted(c.seconds, "second", false);
}

std::string PelloTimeExtensions::ShortTimeFormatColon(TimeSpan span) {
    const Components c = Split(span);
    // The minutes are the span's total and not the field, which would wrap at 60: two hours and
    // five seconds read "120:5".
    return std::to_string(duration_cast<std::chrono::minutes>(span).count()) + ":" + std::to_string(c.seconds);
}

std::string PelloTimeExtensions::TimeFormatSingleElementShort(TimeSpan span) {
    const Components c = Split(span);
    if (c.totalDays > 0) return std::to_string(c.totalDays) + "d";
    if (c.hours > 0) return std::to_string(c.hours) + "h";
    if (c.minutes > 0) return std::to_string(c.minutes) + "m";
    if (c.seconds > 0) return std::to_string(c.seconds) + "s";
    // A span under one second, or a negative one, has no field above zero and ends here.
    return "0";
}
