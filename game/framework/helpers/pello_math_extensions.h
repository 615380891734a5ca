// Number tests, ranges, powers, ordinal suffixes and the index arithmetic of repeating lists.
#pragma once

#include <glm/vec2.hpp>
#include <string>

class PelloMathExtensions {
public:
    // number - tolerance <= x <= number + tolerance.
    static bool IsEqual(float x, float number, float tolerance);
    // Closer than the smallest positive float: in practice, exactly equal.
    static bool Approximately(float x, float number);
    static bool Between(int x, int min, int max, bool inclusive);
    // The bounds may come in either order.
    static bool Between(float x, float min, float max, bool inclusive);
    static bool InRange(int value, int min, int max);
    // t is clamped to [0, 1].
    static double Lerp(double t, double start, double end);
    static float Normalize(float value, float min, float max);
    static float Map(float value, float min, float max, float targetMin, float targetMax);
    static float Percentage(float current, float min, float max);
    // 1 - value; throws ArgumentOutOfRangeError on "value" outside [0, 1].
    static float Complement(float value);
    static double Complement(double value);
    static int Inverse(int value) { return -value; }
    static float Inverse(float value) { return -value; }
    static double Inverse(double value) { return -value; }
    // val to the power pow by repeated multiplication; 1 when pow <= 0.
    static int Pow(int val, int pow);
    static float Pow(float val, int pow);
    static double Pow(double val, int pow);
    // The unit direction of an angle in degrees, counter-clockwise from +x.
    static glm::vec2 DegreeToDirection(float deg);
    // "21st" with the number, "ST" without.
    static std::string GetOrderText(int index, bool withNumber);
    // Which of arraySize entries a running value falls on when each entry lasts repeatCount steps.
    static int CalculateLimitedIndex(int value, int arraySize, int repeatCount);
    // Indices past the end cycle through the last repeatCount entries.
    static int CalculateRepeatIndex(int index, int arraySize, int repeatCount);
};
