#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <span>
#include <string_view>
#include <vector>

namespace gloomers {

/// What stays the same when an object changes its parent.
enum class Keep { WorldPose, LocalPose };

/// Hears that a transform has moved in the world, so that a system need not poll things that stand still.
///
/// The notice comes once, in the middle of the change, and again only after the pose has been read. Just take note.
/// It also comes when the object changes its layer.
class TransformObserver {
public:
    virtual void OnPoseChanged() = 0;

protected:
    ~TransformObserver() = default;
};

/// An object's place in the hierarchy and in space. Every object has exactly one.
class Transform final : public Component {
public:
    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEulerAngles() const { return Math::EulerAngles(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Math::Euler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const { return Pose().rotation; }
    Vec3 EulerAngles() const { return Math::EulerAngles(Rotation()); }
    /// The scale in the world; exact unless a parent is both rotated and unevenly scaled.
    Vec3 LossyScale() const { return Pose().scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Math::Euler(degrees)); }
    void SetPositionAndRotation(Vec3 position, Quat rotation);

    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }

    void LookAt(Vec3 point, Vec3 up = Axis::Up);
    /// Turns about the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * Math::Euler(degrees)); }
    void RotateAround(Vec3 point, Vec3 axis, float degrees);

    const Mat4& LocalToWorld() const { return Pose().matrix; }
    Vec3 TransformPoint(Vec3 point) const { return LocalToWorld() * Vec4{point, 1}; }
    Vec3 InverseTransformPoint(Vec3 point) const;
    Vec3 TransformDirection(Vec3 direction) const { return Rotation() * direction; }
    Vec3 InverseTransformDirection(Vec3 direction) const { return glm::conjugate(Rotation()) * direction; }
    /// Differs from an earlier reading whenever the pose in the world may have changed in between.
    std::uint32_t PoseVersion() const { return Pose().version; }

    /// An observer must be removed before it goes.
    void AddObserver(TransformObserver& observer);
    void RemoveObserver(TransformObserver& observer) { std::erase(observers, &observer); }

    /// Null for a root.
    Transform* Parent() const { return parent; }
    Transform& Root();
    /// Null makes it a root.
    void SetParent(Transform* newParent, Keep keep = Keep::WorldPose);
    /// Valid until a child is added, moved or destroyed.
    std::span<Transform* const> Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Transform& GetChild(int index) const { return *children.at(index); }
    /// True for this transform itself too.
    bool IsChildOf(const Transform& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    /// Follows a path of child names such as "Arm/Hand", hidden objects included.
    Ref<Transform> Find(std::string_view path) const;
    /// The first descendant of that name, depth first, hidden objects included.
    Ref<Transform> FindDeep(std::string_view name) const;

private:
    friend class ObjectStore;
    friend class SceneObject;

    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale{1};
        std::uint32_t version = 0;
    };

    const WorldPose& Pose() const {
        if (stale)
            Recompute();
        return pose;
    }
    void Recompute() const;
    void MarkStale();
    void Link(Transform* newParent);

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    std::vector<TransformObserver*> observers;
    mutable WorldPose pose;
    mutable bool stale = true; ///< If set, it is set on every descendant too.
};

} // namespace gloomers
