// Number tests, ranges, powers, ordinal suffixes and the index arithmetic of repeating lists.
#include "game/framework/helpers/pello_math_extensions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/framework/helpers/argument_out_of_range_error.h"

namespace {

// Stateless arithmetic on plain numbers, where each call depends on its arguments alone. The
// templates in the unnamed namespace give the float, double and int overloads one shared body. Bad
// input is treated in two ways: Complement and the two index functions throw
// ArgumentOutOfRangeError, while the range conversions divide by max - min unchecked and need
// bounds that differ.
template <class T>
T Complemented(T value) {
    if (value < 0 || value > 1) {
        throw ArgumentOutOfRangeError("value", "Expects value between in range 0 to 1.");
    }
    return 1 - value;
}

template <class T>
T Power(T val, int pow) {
    T result = 1;
    for (int i = 0; i < pow; ++i) result *= val;
    return result;
}

// A zero divisor would end the game with a hardware trap instead of an error it can report.
void RequireNonZero(const char* name, int value) {
    if (value == 0) {
        throw ArgumentOutOfRangeError(name, std::string(name) + " must not be 0.");
    }
}

}  // namespace

bool PelloMathExtensions::IsEqual(float x, float number, float tolerance) {
    return number - tolerance <= x && x <= number + tolerance;
}

bool PelloMathExtensions::Approximately(float x, float number) {
    return std::abs(x - number) < std::numeric_limits<float>::denorm_min();
}

// Unlike the float overload, this one takes the bounds as given, so min > max matches nothing.
bool PelloMathExtensions::Between(int x, int min, int max, bool inclusive) {
    return inclusive ? (min <= x && x <= max) : (min < x && x < max);
}

bool PelloMathExtensions::Between(float x, float min, float max, bool inclusive) {
    if (min > max) std::swap(min, max);
    return inclusive ? (min <= x && x <= max) : (min < x && x < max);
}

bool PelloMathExtensions::InRange(int value, int min, int max) {
    return min <= value && value <= max;
}

double PelloMathExtensions::Lerp(double t, double start, double end) {
    // Clamping t keeps the result between the ends: from 10 to 20, t = 0.25 gives 12.5 and t = 2
    // gives 20.
    return start + (end - start) * std::clamp(t, 0.0, 1.0);
}

float PelloMathExtensions::Normalize(float value, float min, float max) {
    // Not clamped: in the range 10 to 20, 15 gives 0.5 and 25 gives 1.5.
    return (value - min) / (max - min);
}

float PelloMathExtensions::Map(float value, float min, float max, float targetMin,
                               float targetMax) {
    // Scales the offset from min, then shifts it: 5 in 0 to 10 mapped to 100 to 200 is 5 * 10 +
    // 100 = 150. Values outside the source range land outside the target range.
    return (value - min) * ((targetMax - targetMin) / (max - min)) + targetMin;
}

float PelloMathExtensions::Percentage(float current, float min, float max) {
    return (current - min) / (max - min) * 100.0f;
}

float PelloMathExtensions::Complement(float value) {
    return Complemented(value);
}
double PelloMathExtensions::Complement(double value) {
    return Complemented(value);
}

int PelloMathExtensions::Pow(int val, int pow) {
    return Power(val, pow);
}
float PelloMathExtensions::Pow(float val, int pow) {
    return Power(val, pow);
}
double PelloMathExtensions::Pow(double val, int pow) {
    return Power(val, pow);
}

glm::vec2 PelloMathExtensions::DegreeToDirection(float deg) {
    // The factor is pi / 180, since cos and sin take radians.
    const float r = deg * 0.017453292f;
    return {std::cos(r), std::sin(r)};
}

std::string PelloMathExtensions::GetOrderText(int index, bool withNumber) {
    // The last two digits decide, because 11, 12 and 13 take "th" although they end in 1, 2 and 3:
    // 111 gives "th", 121 gives "st". A negative index leaves a remainder that matches no case and
    // keeps "th".
    const int m = index % 100;
    const char* suffix = "th";
    if (m < 11 || m > 19) {
        switch (m % 10) {
            case 1:
                suffix = "st";
                break;
            case 2:
                suffix = "nd";
                break;
            case 3:
                suffix = "rd";
                break;
            default:
                break;
        }
    }
    if (withNumber) return std::to_string(index) + suffix;
    std::string upper(suffix);
    // Shifting by 'a' - 'A' is enough because the suffixes hold only lower-case letters.
    for (char& c : upper) c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

int PelloMathExtensions::CalculateLimitedIndex(int value, int arraySize, int repeatCount) {
    RequireNonZero("arraySize", arraySize);
    RequireNonZero("repeatCount", repeatCount);
    // One full cycle is arraySize * repeatCount steps. With 3 entries of 2 steps each, value 5
    // gives 5 / 2, floored to 2, and value 7 wraps to 1 and gives 0. A negative value gives a
    // negative or zero result, so callers that index with it need value >= 0.
    const int remainder = value % (arraySize * repeatCount);
    return static_cast<int>(std::floor(static_cast<double>(remainder) / repeatCount));
}

int PelloMathExtensions::CalculateRepeatIndex(int index, int arraySize, int repeatCount) {
    if (index < arraySize) return index;
    RequireNonZero("repeatCount", repeatCount);
    // With arraySize 5 and repeatCount 2, indices 5, 6 and 7 give 3, 4 and 3. A repeatCount above
    // arraySize can make the result negative.
    return arraySize - repeatCount + ((index + 1) % repeatCount);
}
