// Keeps a full-screen rectangle clear of a tall phone's notch and home bar.
#pragma once

#include "engine/core/behaviour.h"

class IPhoneXUIHandler : public engine::Behaviour {
public:
    float topOffset = 100.0f;
    float bottomOffset = 80.0f;

    // Once, when the settings report a tall screen: the rectangle's lower edge moves up by
    // bottomOffset and its upper edge down by topOffset.
    void Start() override;
};
