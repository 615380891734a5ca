// The pooled effects the interface sends into the world: coins that fly to a counter, bursts of
// coin particles and floating texts. Installed once the pool exists.
#pragma once

#include "engine/core/template_library.h"
#include "engine/core/type_name.h"
#include "engine/core/world.h"
#include "game/framework/pool/object_pooler.h"

class UiFlightTemplates {
public:
    UiFlightTemplates() = delete;

    static constexpr const char* kCoinObject = "CoinFlowObject";
    static constexpr const char* kCoinParticle = "CoinFlowParticle";
    static constexpr const char* kFloatingText = "FloatingText";

    // Registers the templates (once) and lists them with the pool, when there is one.
    static void Install();

    // A pooled copy, or null without a pool listing T: a bare scene shows nothing, silently.
    template <std::derived_from<PoolableObject> T>
    static T* Take() {
        const ObjectPooler* pooler = engine::FindObjectOfType<ObjectPooler>();
        if (!pooler || !pooler->GetList(engine::TypeName<T>())) return nullptr;
        return ObjectPooler::GetPooledObject<T>();
    }

private:
    static void Register(engine::TemplateLibrary& templates);
};
