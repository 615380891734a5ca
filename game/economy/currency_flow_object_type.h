// How an announced gain travels to its on-screen counter.
#pragma once

enum class CurrencyFlowObjectType {
    UiSprite = 0,     // a flight of interface sprites from a screen position
    WorldObject = 1,  // a world object that flies to the counter
    Particle = 2,     // a particle burst drawn to the counter
};
