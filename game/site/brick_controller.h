// One pooled brick of the pile; it keeps no state of its own.
#pragma once

#include "game/framework/pool/poolable_object.h"

class BrickController : public PoolableObject {
public:
    // Back to unit scale, whatever the pile was shrunk to.
    void CleanUp() override;
};
