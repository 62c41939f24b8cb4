/*
 * Stores each object's place relative to its parent and works out its world pose only when read.
 * Setters that change something call MarkStale, which flags the transform and its descendants and
 * notifies observers; the next read goes through Recompute. World-space setters convert to the
 * parent's space and use the local setters. Code that changes a local value or the parent link
 * must also reach MarkStale, or readers keep the old pose.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

namespace gloomers {
namespace {

/// Divides by each component of `scale`, giving 0 along a collapsed axis.
Vec3 Unscale(Vec3 vector, Vec3 scale) {
    // (4, 6, 5) by (2, 0, 5) gives (2, 0, 1).
    for (int axis = 0; axis < 3; ++axis)
        vector[axis] = scale[axis] != 0 ? vector[axis] / scale[axis] : 0;
    return vector;
}

} // namespace

void Transform::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition, position) != position)
        MarkStale();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (localRotation == rotation)
        return;
    localRotation = glm::normalize(rotation);
    MarkStale();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale)
        MarkStale();
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    // The conjugate of a unit quaternion is its inverse, so this takes the parent's rotation off.
    // SetLocalRotation keeps rotations normalized for that reason too.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Math::Normalized(point - Position());
    if (direction != Vec3{0})
        SetRotation(Math::LookRotation(direction, up));
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = Math::AngleAxis(degrees, axis);
    // The turn multiplies from the left, so the axis is in world space. Both arguments read the
    // old pose before either is set.
    SetPositionAndRotation(point + turn * (Position() - point), turn * Rotation());
}

Vec3 Transform::InverseTransformPoint(Vec3 point) const {
    // Undoes the outermost parent first, then each level down. Under a root at (10, 0, 0) with
    // scale 2 and no rotation, (14, 0, 0) becomes (2, 0, 0).
    const Vec3 inParent = parent ? parent->InverseTransformPoint(point) : point;
    return Unscale(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

void Transform::Recompute() const {
    pose.matrix = Math::Compose(localPosition, localRotation, localScale);
    pose.rotation = localRotation;
    pose.scale = localScale;
    if (parent) {
        // Brings the parent up to date first. Flags are thus cleared from the top down, and a
        // stale transform never has a fresh descendant.
        const WorldPose& above = parent->Pose();
        pose.matrix = above.matrix * pose.matrix;
        pose.rotation = above.rotation * pose.rotation;
        pose.scale *= above.scale;
    }
    ++pose.version;
    stale = false;
}

void Transform::MarkStale() {
    // Already stale means that the descendants are too and the observers have been told, so the
    // walk can stop.
    if (std::exchange(stale, true))
        return;
    // The children are marked after this, so a child's pose read inside the notice may still be
    // the old one.
    for (TransformObserver* observer : observers)
        observer->OnPoseChanged();
    for (Transform* child : children)
        child->MarkStale();
}

void Transform::AddObserver(TransformObserver& observer) {
    // Clears the stale flag. Otherwise the next change would stop at the early return in MarkStale
    // and the new observer would not hear of it.
    Pose();
    observers.push_back(&observer);
}

Transform& Transform::Root() {
    return parent ? parent->Root() : *this;
}

void Transform::SetParent(Transform* newParent, Keep keep) {
    if (newParent == parent)
        return;
    // IsChildOf is also true for the transform itself, so this refuses both self-parenting and
    // loops, before anything has changed.
    if (newParent && newParent->IsChildOf(*this))
        throw std::invalid_argument("\"" + GetObject().Name() + "\" cannot become a child of itself");

    // A copy, because the cached pose is overwritten once the link changes.
    const WorldPose before = Pose();
    const SceneId scene = GetObject().GetScene();
    Link(newParent);
    if (keep == Keep::WorldPose) {
        SetPositionAndRotation(before.matrix[3], before.rotation);
        // A world scale of 6 under a parent of scale 2 becomes a local 3.
        SetLocalScale(parent ? Unscale(before.scale, parent->LossyScale()) : before.scale);
    }
    GetObject().scene = scene;
    GetObject().RefreshActivity();
}

void Transform::Link(Transform* newParent) {
    if (parent)
        std::erase(parent->children, this);
    parent = newParent;
    if (parent)
        parent->children.push_back(this);
    MarkStale();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (parent && parent->IsChildOf(ancestor));
}

int Transform::SiblingIndex() const {
    return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

void Transform::SetSiblingIndex(int index) {
    if (!parent)
        return;
    std::erase(parent->children, this);
    // The child is already out, so ChildCount is the end position: of 4 siblings 3 remain, and
    // index 9 becomes 3, the last place. A negative index becomes 0.
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    // The first child with a matching name decides. With two children named "Arm", "Arm/Hand" is
    // looked for only under the first.
    for (Transform* child : children)
        if (child->GetObject().Name() == path.substr(0, slash))
            return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
    return {};
}

Ref<Transform> Transform::FindDeep(std::string_view name) const {
    for (Transform* child : children) {
        if (child->GetObject().Name() == name)
            return child;
        if (const Ref<Transform> found = child->FindDeep(name))
            return found;
    }
    return {};
}

} // namespace gloomers
