// Transform maths and the parent/child tree.
#include "engine/core/transform.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math3d.h"

namespace engine {

// The local position, rotation and scale are the stored state, and world values are worked out
// from them up the parent chain when asked for. Position, rotation and matrix are each kept with
// the clock value of their last computation and reused until a transform on the chain has a newer
// stamp. Code that changes local state or the parent must therefore call Touch, or this transform
// and its descendants go on returning old world values.
glm::vec3 Transform::LocalEulerAngles() const { return ToEuler(localRotation_); }

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    localRotation_ = Euler(degrees);
    Touch();
}

glm::vec3 Transform::Position() const {
    if (!parent_) return localPosition_;
    // A value kept at 7 is still good with stamps 3 and 7 up the chain, and is rebuilt once an
    // ancestor is stamped 9.
    if (NewestStampUp() <= positionStamp_) return position_;
    position_ = glm::vec3(parent_->LocalToWorldMatrix() * glm::vec4(localPosition_, 1.0f));
    positionStamp_ = clock_;
    return position_;
}

void Transform::SetPosition(const glm::vec3& p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    Touch();
}

glm::quat Transform::Rotation() const {
    if (!parent_) return localRotation_;
    if (NewestStampUp() <= rotationStamp_) return rotation_;
    rotation_ = glm::normalize(parent_->Rotation() * localRotation_);
    rotationStamp_ = clock_;
    return rotation_;
}

void Transform::SetRotation(const glm::quat& q) {
    const glm::quat n = glm::normalize(q);
    // World rotation is parent * local, so the parent's inverse goes on the left to get local
    // back.
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->Rotation()) * n) : n;
    Touch();
}

glm::vec3 Transform::EulerAngles() const { return ToEuler(Rotation()); }

void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(Euler(degrees)); }

glm::vec3 Transform::LossyScale() const {
    // A plain product per axis that ignores rotations between levels: 2 on the parent and 3 here
    // give 6.
    return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::Forward() const { return Rotation() * kForward; }
glm::vec3 Transform::Right() const { return Rotation() * kRight; }
glm::vec3 Transform::Up() const { return Rotation() * kUp; }

void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
    const glm::quat r = Euler(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; on the left, as below, about
        // the world's.
        SetLocalRotation(localRotation_ * r);
    } else {
        SetRotation(r * Rotation());
    }
}

void Transform::Rotate(const glm::vec3& axis, float degrees, Space space) {
    const glm::quat r = AngleAxis(degrees, axis);
    if (space == Space::Self) {
        SetLocalRotation(localRotation_ * r);
    } else {
        SetRotation(r * Rotation());
    }
}

void Transform::LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp) {
    const glm::vec3 direction = worldPoint - Position();
    // A target at the object's own position gives no direction, so the rotation stays as it is.
    if (glm::length(direction) > 1e-6f) SetRotation(LookRotation(direction, worldUp));
}

glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::mat4_cast(localRotation_);
    // Scaling the rotation's columns equals rotation * scale, so points are scaled first, then
    // rotated, then moved.
    m[0] *= localScale_.x;
    m[1] *= localScale_.y;
    m[2] *= localScale_.z;
    m[3] = glm::vec4(localPosition_, 1.0f);
    return m;
}

// Every setter stamps its transform, so a kept value is still good while no stamp up the chain is
// newer than it: a walk of a few integers instead of a product per level.
uint64_t Transform::NewestStampUp() const {
    uint64_t newest = stamp_;
    for (const Transform* t = parent_; t; t = t->parent_) newest = std::max(newest, t->stamp_);
    return newest;
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    if (NewestStampUp() <= worldStamp_) return world_;
    world_ = parent_ ? parent_->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
    worldStamp_ = clock_;
    return world_;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& localPoint) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(localPoint, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& worldPoint) const {
    LocalToWorldMatrix();
    // Each new world matrix comes with a newer stamp, so the inverse is kept against it.
    if (inverseStamp_ != worldStamp_) {
        inverse_ = glm::inverse(world_);
        inverseStamp_ = worldStamp_;
    }
    return glm::vec3(inverse_ * glm::vec4(worldPoint, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& localDirection) const {
    return Rotation() * localDirection;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // A parent from below this transform would close a loop, and the walks up parent_ would not
    // end.
    if (parent == this || (parent && parent->IsChildOf(*this))) return;
    // World values must be read before Detach, while they still come through the old parent.
    const glm::vec3 position = Position();
    const glm::quat rotation = Rotation();
    const glm::vec3 scale = LossyScale();
    const bool wasRoot = parent_ == nullptr;
    Detach();
    parent_ = parent;
    // Detach returns early for a root without stamping it, so the new parent needs a stamp of its
    // own.
    Touch();
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        const glm::vec3 parentScale = parent_ ? parent_->LossyScale() : glm::vec3(1.0f);
        // World scale 6 under a parent of scale 2 becomes local 3. An axis where the parent is
        // zero cannot be divided, so it takes the world scale as it is.
        localScale_ = glm::vec3(parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                                parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                                parentScale.z != 0 ? scale.z / parentScale.z : scale.z);
        Touch();
    }
    // Called last, once the tree and the pose are final.
    owner_->OnParentChanged(wasRoot);
}

void Transform::Detach() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    // Children leave mostly from the end (pools, finished effects), so look there first.
    auto it = std::find(siblings.rbegin(), siblings.rend(), this);
    // A reverse iterator's base is one element further on: for b in a, b, c it points at c, so
    // stepping once more gives b.
    if (it != siblings.rend()) siblings.erase(std::next(it).base());
    parent_ = nullptr;
    Touch();
}

int Transform::SiblingIndex() const {
    if (!parent_) return owner_->RootIndex();
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // The index counts places after removal: moving a to 2 in a, b, c, d gives b, c, a, d.
    // Out-of-range values land at the nearest end.
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

// Looks at direct children, not deeper, and the first match in sibling order wins.
Transform* Transform::Find(const std::string& name) const {
    for (Transform* child : children_) {
        if (child->owner_->Name() == name) return child;
    }
    return nullptr;
}

}  // namespace engine
