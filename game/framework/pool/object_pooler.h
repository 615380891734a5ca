// Reusable copies of templates, keyed by pooled class and template name; grows on demand.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/type_name.h"
#include "game/framework/pool/pool_list.h"
#include "game/framework/pool/pool_object.h"
#include "game/framework/pool/poolable_object.h"

// One registered pooler per world: the first made takes the slot (before its Awake, since a scene
// being built wakes its objects late), a missing one is logged once, a second one is logged and
// left unregistered.
class ObjectPooler : public engine::Behaviour {
public:
    using PoolObject = ::PoolObject;

    ObjectPooler();

    // A template the pool may copy, with the pooled class its copies carry.
    struct PoolItem {
        std::string name;
        std::string typeName;
        std::function<PoolableObject*(engine::GameObject&)> find;
    };

    static ObjectPooler* Instance();

    // Lists the template (already registered with the world's templates) as a pool source.
    template <std::derived_from<PoolableObject> T>
    void AddItemToPool(const std::string& templateName) {
        ItemsToPool.push_back({templateName, engine::TypeName<T>(),
                               [](engine::GameObject& object) -> PoolableObject* {
                                   return object.GetComponent<T>();
                               }});
        ListFor(ItemsToPool.back().typeName);
    }

    // A handed-out copy's T, or null (logged) when the class has no list or no template.
    // Callers must check the result.
    template <std::derived_from<PoolableObject> T>
    [[nodiscard]] static T* GetPooledObject(std::string_view key = {}) {
        const std::string& typeName = engine::TypeName<T>();
        PoolableObject* copy = GetPooledObject(typeName, key);
        T* component = copy ? copy->gameObject().GetComponent<T>() : nullptr;
        if (!component) ReportMissing(typeName, copy);
        return component;
    }
    // Blanks around the key are ignored; an empty key takes copies of any template.
    [[nodiscard]] static PoolableObject* GetPooledObject(const std::string& typeName,
                                                         std::string_view key);
    // A new resting copy of the template, registered in the pool; null if it cannot be made.
    PoolableObject* SpawnObject(const PoolItem& item);
    const std::vector<PoolObject>* GetList(const std::string& type) const;
    // Every copy back to rest under the pooler.
    static void CallAllPooledObjects(bool worldPosStays);
    // Destroys the copies of T made from the template named key (all of T's when key is blank).
    template <std::derived_from<PoolableObject> T>
    static void ClearObjectWithType(std::string_view key) {
        ClearObjectWithTypeName(engine::TypeName<T>(), key);
    }

    void Awake() override;
    void OnApplicationQuit() override;

    std::vector<PoolItem> ItemsToPool;
    // Every copy ever made, in creation order.
    std::vector<engine::Ref<PoolableObject>> pooledObjects;

private:
    static void ReportMissing(const std::string& typeName, PoolableObject* copy);
    static void ClearObjectWithTypeName(const std::string& typeName, std::string_view key);
    const std::shared_ptr<PoolList>& ListFor(const std::string& typeName);
    const PoolItem* FindItem(const std::string& typeName, std::string_view key) const;

    // Per pooled class, its copies in creation order.
    std::unordered_map<std::string, std::shared_ptr<PoolList>> poolDictionary_;
    static inline engine::Ref<ObjectPooler> instance_;
    static inline bool missingLogged_ = false;
};
