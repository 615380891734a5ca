// What starts the bonus round's pieces in play: the model is made, the cannon fires until it is
// full, the reveal plays and the round closes like a level.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/time/routine.h"

class BonusRound : public engine::Behaviour {
public:
    void Start() override;

private:
    engine::Routine Play();
};
