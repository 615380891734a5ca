// The burst where a merged minion lands; a pooled particle effect.
#pragma once

#include "game/feedback/pooled_particle.h"

class MergeParticle : public PooledParticle {};
