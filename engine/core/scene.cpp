// Root bookkeeping of a scene.
#include "engine/core/scene.h"

#include <algorithm>

namespace engine {

void Scene::RemoveRoot(GameObject* object) {
    auto it = std::find(roots_.rbegin(), roots_.rend(), object);
    if (it != roots_.rend()) roots_.erase(std::next(it).base());
}

}  // namespace engine
