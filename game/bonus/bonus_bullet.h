// A cannon ball of the bonus round: flies to its aim point and fills the model by its weight.
#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "game/framework/pool/poolable_object.h"

class BonusBullet : public PoolableObject {
public:
    // Units a second; a ball crosses the yard in about half a second.
    float speed = 45.0f;

    // Flies from where it stands to `aim`; on arrival fills `weight` rounds, calls `landed` and
    // goes back to the pool.
    void Fire(int weight, const glm::vec3& aim, std::function<void()> landed);
    int Weight() const { return weight_; }

    void Update() override;
    void CleanUp() override;

private:
    void Land();

    int weight_ = 0;
    glm::vec3 aim_{0.0f};
    std::function<void()> landed_;
    bool flying_ = false;
};
