// Taking copies out of the pool, growing it from templates, and returning or clearing copies.
#include "game/framework/pool/object_pooler.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace {

// Hands out copies of templates by type name and key, reusing a free one before making another.
// Each copy is recorded twice, in its type's PoolList and in pooledObjects, and the two must stay
// in step. Awake gives each configured type a list, and a type without one yields null. The calls
// that take, recall and clear copies work on the registered instance, which need not be this.
// Switching a copy on or off can run hooks that destroy objects, so handles are checked again
// afterwards.
constexpr std::string_view kBlanks = " \t\n\r\f\v";

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    // A key of blanks alone counts as empty, which the lookups read as any key.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

ObjectPooler::ObjectPooler() {
    // The first pooler built registers at once, so Instance works before Awake; later ones do not
    // displace it. Clearing missingLogged_ lets a later loss be reported again.
    if (!instance_) {
        instance_ = this;
        missingLogged_ = false;
    }
}

// An empty slot is reported once, not on every call.
ObjectPooler* ObjectPooler::Instance() {
    if (ObjectPooler* registered = instance_.Get()) return registered;
    if (!missingLogged_) engine::Log::Error("Cannot find the instance of " + engine::TypeName<ObjectPooler>());
    missingLogged_ = true;
    return nullptr;
}

void ObjectPooler::Awake() {
    if (ObjectPooler* registered = instance_.Get(); registered && registered != this) {
        engine::Log::Error("Duplicate instance of " + engine::TypeName<ObjectPooler>());
    } else {
        instance_ = this;
        missingLogged_ = false;
    }
    poolDictionary_.clear();
    // Types are listed even with no copies yet, because GetPooledObject gives up on a type that
    // has no list.
    for (const PoolItem& item : ItemsToPool) ListFor(item.typeName);
}

void ObjectPooler::OnApplicationQuit() {
    // A duplicate that quits must not clear the slot of the registered pooler.
    if (instance_.Get() == this) instance_ = nullptr;
}

const std::shared_ptr<PoolList>& ObjectPooler::ListFor(const std::string& typeName) {
    std::shared_ptr<PoolList>& list = poolDictionary_[typeName];
    if (!list) list = std::make_shared<PoolList>();
    return list;
}

// Null means an unknown type, while a known type without copies gives an empty list. The pointer
// looks into the live list, not a copy of it.
const std::vector<PoolObject>* ObjectPooler::GetList(const std::string& type) const {
    auto it = poolDictionary_.find(type);
    return it == poolDictionary_.end() ? nullptr : &it->second->Entries();
}

const ObjectPooler::PoolItem* ObjectPooler::FindItem(const std::string& typeName,
                                                     std::string_view key) const {
    for (const PoolItem& item : ItemsToPool) {
        // The first match in ItemsToPool wins, so with an empty key the order of the items decides
        // which template is used.
        if (item.typeName == typeName && (key.empty() || item.name == key)) return &item;
    }
    return nullptr;
}

PoolableObject* ObjectPooler::GetPooledObject(const std::string& typeName, std::string_view key) {
    ObjectPooler* pooler = Instance();
    if (!pooler) return nullptr;
    const std::string_view trimmed = Trim(key);
    auto it = pooler->poolDictionary_.find(typeName);
    if (it == pooler->poolDictionary_.end()) return nullptr;
    // Held here: hooks run below may change the dictionary.
    const std::shared_ptr<PoolList> list = it->second;
    PoolableObject* copy = list->FindFree(trimmed);
    if (!copy) {
        if (const PoolItem* item = pooler->FindItem(typeName, trimmed)) copy = pooler->SpawnObject(*item);
    }
    if (!copy) return nullptr;
    // Activate may run hooks that destroy the copy; the handle then reads as null, and the caller
    // gets null instead of a dangling pointer.
    engine::Ref<PoolableObject> handedOut(copy);
    copy->Activate();
    return handedOut.Get();
}

void ObjectPooler::ReportMissing(const std::string& typeName, PoolableObject* copy) {
    engine::Log::Error("Component: " + typeName + " does not exist in PooledObject.");
    if (copy) copy->Deactivate();
}

// Returns the new copy still inactive; GetPooledObject activates it. Null when the template cannot
// be made, is destroyed while being switched off, or lacks the component.
PoolableObject* ObjectPooler::SpawnObject(const PoolItem& item) {
    engine::GameObject* object = engine::Instantiate(item.name);
    if (!object) return nullptr;
    engine::Ref<engine::GameObject> alive(object);
    object->SetActive(false);
    // Switching the object off may have destroyed it, so it is checked before its transform is
    // touched.
    if (!alive) return nullptr;
    object->transform().SetParent(&transform());
    PoolableObject* copy = item.find ? item.find(*object) : nullptr;
    if (!copy) {
        engine::Log::Error("Template '" + item.name + "' has no " + item.typeName +
                           " component to pool");
        // Without this the useless object would stay behind under the pooler, in neither record.
        engine::DestroyImmediate(object);
        return nullptr;
    }
    const std::shared_ptr<PoolList>& list = ListFor(item.typeName);
    // The index Add returns has meaning only within this list, so the copy gets both together.
    copy->poolIndex_ = list->Add(PoolObject{item.name, copy});
    copy->poolList_ = list;
    pooledObjects.emplace_back(copy);
    return copy;
}

void ObjectPooler::CallAllPooledObjects(bool worldPosStays) {
    // Held as a handle because the hooks run in the loop may destroy the pooler itself; it is
    // tested again before each reparenting.
    engine::Ref<ObjectPooler> pooler(Instance());
    if (!pooler) return;
    // A copy: hooks may make new copies while these go back. Newest first: copies then leave
    // their parents' child lists from the end, and the oldest, handed out first next time, ends
    // up last under the pooler, so neither way shifts a long list.
    const std::vector<engine::Ref<PoolableObject>> copies = pooler->pooledObjects;
    for (auto it = copies.rbegin(); it != copies.rend(); ++it) {
        const engine::Ref<PoolableObject>& ref = *it;
        if (PoolableObject* copy = ref.Get(); copy && copy->IsActive()) copy->Deactivate();
        // Read again, since Deactivate may have destroyed the copy. Copies that were already
        // inactive are reparented too.
        PoolableObject* copy = ref.Get();
        if (!copy || !pooler) continue;
        copy->transform().SetParent(&pooler->transform(), worldPosStays);
    }
}

void ObjectPooler::ClearObjectWithTypeName(const std::string& typeName, std::string_view key) {
    ObjectPooler* pooler = Instance();
    if (!pooler) return;
    auto it = pooler->poolDictionary_.find(typeName);
    if (it == pooler->poolDictionary_.end()) return;
    const bool all = Trim(key).empty();
    // Active copies match as well, so clearing also destroys those still in use.
    auto matches = [&](const PoolObject& entry) { return all || entry.Key == key; };
    std::vector<engine::Ref<PoolableObject>> doomed;
    std::unordered_set<const PoolableObject*> doomedLive;
    for (const PoolObject& entry : it->second->Entries()) {
        if (!matches(entry)) continue;
        doomed.push_back(entry.PooledObject);
        if (const PoolableObject* copy = entry.PooledObject.Get()) doomedLive.insert(copy);
    }
    std::erase_if(pooler->pooledObjects, [&](const engine::Ref<PoolableObject>& ref) {
        const PoolableObject* copy = ref.Get();
        // Live copies are found through the hash set; dead handles have no pointer to look up and
        // are compared with the doomed handles one by one.
        if (copy) return doomedLive.count(copy) > 0;
        return std::find(doomed.begin(), doomed.end(), ref) != doomed.end();
    });
    // Both records drop the entries before anything is destroyed, so code run by the destruction
    // cannot be handed a doomed copy.
    it->second->EraseIf(matches);
    for (const auto& ref : doomed) {
        // Destroying one copy may take another with it, so each handle is read just before use.
        if (PoolableObject* copy = ref.Get()) engine::DestroyImmediate(&copy->gameObject());
    }
}
