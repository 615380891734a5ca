// Component enable switch and transform access.
#include "engine/core/behaviour.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

Transform& Behaviour::transform() const { return owner_->transform(); }

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before Awake, or under an inactive object, only the flag changes; the world is told nothing,
    // so no notification comes from here.
    if (!awoken_ || !owner_->ActiveInHierarchy()) return;
    World& world = World::Current();
    if (enabled) {
        world.NotifyEnabled(*this);
    } else {
        world.NotifyDisabled(*this);
    }
}

}  // namespace engine
