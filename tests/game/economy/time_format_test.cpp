// Checks the time span texts in all their forms.
#include <gtest/gtest.h>

#include <chrono>

#include "game/economy/pello_time_extensions.h"

namespace {

using namespace std::chrono_literals;
using T = PelloTimeExtensions;
using Span = PelloTimeExtensions::TimeSpan;

// Feeds a table of spans through four formatters and compares the results with the texts written
// in the same row, then checks the colon form by itself. A row holds the span and its four
// expected texts, so a new case needs one more row and no new test code.
constexpr Span Days(int n) { return std::chrono::days(n); }

struct TimeCase {
    Span span;
    const char* shortForm;
    const char* longForm;
    const char* single;
    const char* singleShort;
};

class TimeFormats : public testing::TestWithParam<TimeCase> {};

TEST_P(TimeFormats, AllForms) {
    const TimeCase& c = GetParam();
    EXPECT_EQ(T::TimeFormat(c.span, true), c.shortForm);
    EXPECT_EQ(T::TimeFormat(c.span, false), c.longForm);
    EXPECT_EQ(T::TimeFormatSingleElement(c.span), c.single);
    EXPECT_EQ(T::TimeFormatSingleElementShort(c.span), c.singleShort);
}

// The two-part forms keep the largest unit and the next one down, even when that is zero: 2 days
// give "2d 0h", and 23h 59min 59s loses its seconds. The single forms keep the largest unit and
// never round up, so 1 day 12 hours is still "1 day".
INSTANTIATE_TEST_SUITE_P(
    Table, TimeFormats,
    testing::Values(TimeCase{Days(1) + 3h + 5min, "1d 3h", "1d 3hr", "1 day", "1d"},
                    TimeCase{Days(1) + 12h, "1d 12h", "1d 12hr", "1 day", "1d"},
                    TimeCase{Days(2), "2d 0h", "2d 0hr", "2 days", "2d"},
                    TimeCase{Days(40) + 5h, "40d 5h", "40d 5hr", "40 days", "40d"},
                    TimeCase{1h + 40min, "1h 40m", "1hr 40min", "1 hour", "1h"},
                    TimeCase{2h + 30min, "2h 30m", "2hr 30min", "2 hours", "2h"},
                    TimeCase{23h + 59min + 59s, "23h 59m", "23hr 59min", "23 hours", "23h"},
                    TimeCase{1min, "1m 0s", "1min 0sec", "1 minute", "1m"},
                    TimeCase{5min + 9s, "5m 9s", "5min 9sec", "5 minutes", "5m"},
                    TimeCase{59s, "59s", "59sec", "59 seconds", "59s"},
                    TimeCase{1s, "1s", "1sec", "1 seconds", "1s"},
                    // Fractions of a second are cut, not rounded.
                    TimeCase{1900ms, "1s", "1sec", "1 seconds", "1s"},
                    TimeCase{0s, "0s", "0sec", "0 seconds", "0"},
                    TimeCase{-5s, "-5s", "-5sec", "-5 seconds", "0"}));

TEST(TimeFormats, ColonFormUsesWholeMinutes) {
    // 65 s is one minute and 5 s, and the seconds get no leading zero.
    EXPECT_EQ(T::ShortTimeFormatColon(65s), "1:5");
    // Hours are folded into the minutes: 3 * 60 = 180.
    EXPECT_EQ(T::ShortTimeFormatColon(3h + 2s), "180:2");
    EXPECT_EQ(T::ShortTimeFormatColon(59s), "0:59");
}

}  // namespace
