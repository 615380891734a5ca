// Position, rotation and scale of a game object, relative to its parent, and the tree of children.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"

namespace engine {

class GameObject;

enum class Space { Self, World };

class Transform : public Object {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    GameObject& gameObject() const { return *owner_; }

    glm::vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& p) {
        localPosition_ = p;
        Touch();
    }
    glm::quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& q) {
        localRotation_ = glm::normalize(q);
        Touch();
    }
    glm::vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& s) {
        localScale_ = s;
        Touch();
    }
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& p);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& q);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    // World scale as the product of the scales up the tree (rotations ignored).
    glm::vec3 LossyScale() const;

    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;

    void Rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);
    void Rotate(const glm::vec3& axis, float degrees, Space space = Space::Self);
    void LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp = {0.0f, 1.0f, 0.0f});

    glm::mat4 LocalMatrix() const;
    // Kept from the last call while neither this transform nor any above it has changed.
    glm::mat4 LocalToWorldMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& localPoint) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& worldPoint) const;
    glm::vec3 TransformDirection(const glm::vec3& localDirection) const;

    Transform* Parent() const { return parent_; }
    // worldPositionStays keeps where the object is in the world; otherwise its local values stay.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& Children() const { return children_; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(const Transform& ancestor) const;
    // The direct child with this name, or null.
    Transform* Find(const std::string& name) const;

private:
    friend class GameObject;
    friend class World;
    void Detach();
    // Records a change of this transform's own values or parent: world matrices worked out
    // before it, here and below, are out of date.
    void Touch() { stamp_ = ++clock_; }
    uint64_t NewestStampUp() const;

    static inline uint64_t clock_ = 0;
    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    uint64_t stamp_ = ++clock_;
    // The world matrix and the clock when it was worked out; stale once a stamp up the chain
    // is newer.
    mutable glm::mat4 world_{1.0f};
    mutable uint64_t worldStamp_ = 0;
    // Kept the same way: the world position and rotation, and the world matrix's inverse for
    // that matrix.
    mutable glm::vec3 position_{0.0f};
    mutable uint64_t positionStamp_ = 0;
    mutable glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable uint64_t rotationStamp_ = 0;
    mutable glm::mat4 inverse_{1.0f};
    mutable uint64_t inverseStamp_ = 0;
};

}  // namespace engine
