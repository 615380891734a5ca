// Loudness of mixed output: peak and RMS, the figures a person would read off sox.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

struct Loudness {
    float peak = 0.0f;
    float rms = 0.0f;
};

inline Loudness Measure(const std::vector<float>& samples) {
    Loudness l;
    double sum = 0.0;
    for (float s : samples) {
        l.peak = std::max(l.peak, std::fabs(s));
        sum += static_cast<double>(s) * s;
    }
    if (!samples.empty()) l.rms = static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
    return l;
}
