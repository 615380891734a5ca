// The smoke puff a minion gives off when it appears; a pooled particle effect.
#pragma once

#include "game/feedback/pooled_particle.h"

class PufParticle : public PooledParticle {};
