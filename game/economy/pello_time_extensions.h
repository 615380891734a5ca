// Compact texts for time spans: "1d 3h", "2 days", "2h", "1:5".
#pragma once

#include <chrono>
#include <string>

class PelloTimeExtensions {
public:
    // Any whole-unit duration converts (seconds, minutes, hours, days).
    using TimeSpan = std::chrono::nanoseconds;

    // The two largest units from the first that is not zero: "1d 3h" / "1d 3hr", "3h 5m" /
    // "3hr 5min", "5m 9s" / "5min 9sec", "9s" / "9sec".
    static std::string TimeFormat(TimeSpan span, bool isShort);
    // The largest unit spelled out: "1 day", "2 hours", "1 minute", "5 seconds".
    static std::string TimeFormatSingleElement(TimeSpan span);
    // Whole minutes and the seconds part: "1:5" for 65 seconds.
    static std::string ShortTimeFormatColon(TimeSpan span);
    // The largest unit that is above zero with its letter: "2h"; "0" when there is none.
    static std::string TimeFormatSingleElementShort(TimeSpan span);
};
