// The list of labels that are up, kept as they come and go so drawing never searches the scene.
#include "game/feedback/effect_label.h"

#include "engine/core/component_registry.h"

EffectLabel::~EffectLabel() {
    engine::ComponentRegistry<EffectLabel>::Remove(this);
}

const std::vector<EffectLabel*>& EffectLabel::Shown() {
    return engine::ComponentRegistry<EffectLabel>::Items();
}

void EffectLabel::OnEnable() {
    engine::ComponentRegistry<EffectLabel>::Add(this);
}

void EffectLabel::OnDisable() {
    engine::ComponentRegistry<EffectLabel>::Remove(this);
}
