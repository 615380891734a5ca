// Game object creation, activation and tree moves; the world runs the lifecycle calls.
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace engine {

GameObject::GameObject(std::string name, Scene* scene)
    : name_(std::move(name)), transform_(*this), scene_(scene) {}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    World& world = World::Current();
    Scene* scene = parent ? parent->gameObject().scene_ : &world.Scenes().CreationScene();
    auto* object = new GameObject(std::move(name), scene);
    if (parent) {
        object->transform_.parent_ = parent;
        object->transform_.Touch();
        parent->children_.push_back(&object->transform_);
        // The new object has no components to notify, so the parent's state is simply copied:
        // under an inactive parent it starts inactive although activeSelf_ is true.
        object->activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
    } else {
        scene->AddRoot(object);
    }
    return object;
}

GameObject::~GameObject() {
    // The world has run every callback by now; this only frees memory.
    for (Transform* child : transform_.children_) {
        child->parent_ = nullptr;
        child->Touch();
        // The child's transform is a member of its game object, so this frees both, and the
        // child's destructor does the same for its own children.
        delete &child->gameObject();
    }
    transform_.children_.clear();
    components_.clear();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    World::Current().RefreshActive(*this);
}

void GameObject::Attach(std::unique_ptr<Behaviour> component, uint8_t hooks) {
    // Set before the world sees the component, because gameObject() and transform() dereference
    // owner_ without a check.
    component->owner_ = this;
    // Taken before the move empties the pointer; the component itself stays where it is, so the
    // reference remains valid.
    Behaviour& attached = *component;
    components_.push_back(std::move(component));
    World::Current().Attach(*this, attached, hooks);
}

void GameObject::OnParentChanged(bool wasRoot) {
    Transform* parent = transform_.parent_;
    if (parent) {
        // Must come before MoveToScene, which overwrites scene_; afterwards the old scene's root
        // list could no longer be reached from here.
        if (wasRoot) scene_->RemoveRoot(this);
        MoveToScene(parent->gameObject().scene_);
    } else if (!wasRoot) {
        scene_->AddRoot(this);
    }
    World::Current().RefreshActive(*this);
}

void GameObject::MoveToScene(Scene* scene) {
    // Also ends the walk down the tree: a subtree is taken to share its top object's scene.
    if (scene_ == scene) return;
    scene_ = scene;
    for (Transform* child : transform_.children_) child->gameObject().MoveToScene(scene);
}

int GameObject::RootIndex() const {
    const auto& roots = scene_->Roots();
    // An object that is not a root gets the number of roots, not -1.
    return static_cast<int>(std::find(roots.begin(), roots.end(), this) - roots.begin());
}

}  // namespace engine
