#pragma once

#include "engine/scene/SceneObject.h"
#include "shooter/util/Vector3Direction.h"

#include <string>
#include <typeinfo>
#include <vector>

namespace gloomers {
class CharacterController;
class Dropdown;
class InputAction;
class RigidBody;
struct Resolution;
} // namespace gloomers

namespace gloomers::Ferrox {

/// The T on the component's own object, else the first among its shown children, else the first among its parents.
template <class T>
Ref<T> SearchFor(const Component& from) {
    const Ref<T> below = from.GetComponentInChildren<T>();
    return below ? below : from.GetComponentInParent<T>();
}

/// The same for a class that is known only at run time. Classes derived from it do not count.
Ref<Component> SearchFor(const Component& from, const std::type_info& type);

/// Sets `latch` at a press that follows the last one within `window` seconds, and clears it on the release.
void HasDoupleClicked(const InputAction& action, bool& latch, float& lastPressTime, float window);

bool IsVelocityZero(const CharacterController& controller);
bool IsVelocityZero(const RigidBody& body);

// Each sets the pose in the parent when `local` is set, and else the pose in the world.
void SetPosition(Transform& transform, Vec3 position, bool local);
void SetRotation(Transform& transform, Quat rotation, bool local);
void SetPositionAndRotation(Transform& transform, Vec3 position, Quat rotation, bool local);
void SetPositionAndRotation(Transform& transform, Vec3 position, Vec3 eulerAngles, bool local);

/// Puts it at its parent's origin, unturned and unscaled.
void Reset(Transform& transform);
Transform& CreateChild(Transform& parent, std::string name = "Object");
/// One child for each name. When `chained`, each hangs under the one before.
std::vector<Ref<Transform>> CreateChildren(Transform& parent, const std::vector<std::string>& names,
                                           bool chained = false);
/// They go at the end of the frame.
void ClearChildren(const Transform& parent);
Vec3 GetDirection(const Transform& transform, Vector3Direction direction);

void AddOption(Dropdown& dropdown, std::string option);
/// "1920x1080 60Hz".
std::string GetDetails(const Resolution& resolution);

} // namespace gloomers::Ferrox
