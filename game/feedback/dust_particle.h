// The dust a minion raises where it lands; a pooled particle effect.
#pragma once

#include "game/feedback/pooled_particle.h"

class DustParticle : public PooledParticle {};
