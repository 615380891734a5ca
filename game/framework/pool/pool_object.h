// One pooled copy as its class's list holds it: the template it was made from and the copy.
#pragma once

#include <string>

#include "engine/core/ref.h"

class PoolableObject;

struct PoolObject {
    std::string Key;
    engine::Ref<PoolableObject> PooledObject;
};
