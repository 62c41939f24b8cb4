#pragma once

#include <string>

#include "engine/scene/SceneObject.h"
#include "shooter/util/Vector3Direction.h"

namespace gloomers {
class CharacterController;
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

/// Sets `latch` at a press that follows the last one within `window` seconds, and clears it on the release.
void HasDoupleClicked(const InputAction& action, bool& latch, float& lastPressTime, float window);

bool IsVelocityZero(const CharacterController& controller);
bool IsVelocityZero(const RigidBody& body);

void SetRotation(Transform& transform, Quat rotation, bool local);
/// Puts it at its parent's origin, unturned and unscaled.
void Reset(Transform& transform);
Transform& CreateChild(Transform& parent, std::string name);
Vec3 GetDirection(const Transform& transform, Vector3Direction direction);

/// "1920x1080 60Hz".
std::string GetDetails(const Resolution& resolution);

} // namespace gloomers::Ferrox
