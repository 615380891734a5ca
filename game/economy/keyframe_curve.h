// A keyed float curve for authored prices and values: linear between keys, flat beyond the ends.
#pragma once

#include <vector>

class KeyframeCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
    };

    // In strictly increasing time; the data files are refused otherwise.
    std::vector<Key> keys;

    // The first key's value at or before its time, the last key's at or after its own; 0 with no keys.
    float Evaluate(float time) const;
};
