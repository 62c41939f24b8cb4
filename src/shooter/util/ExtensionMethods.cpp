#include "shooter/util/ExtensionMethods.h"

#include <fmt/core.h>

#include "engine/input/InputAction.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"
#include "shooter/util/MathUtilities.h"

namespace gloomers::Ferrox {

void HasDoupleClicked(const InputAction& action, bool& latch, float& lastPressTime, float window) {
    if (action.WasPerformedThisFrame()) {
        if (Time::Now() - lastPressTime < window)
            latch = true;
        lastPressTime = Time::Now();
    }
    if (!action.IsPressed())
        latch = false;
}

bool IsVelocityZero(const CharacterController& controller) {
    return controller.Velocity() == Vec3{0};
}

bool IsVelocityZero(const RigidBody& body) {
    return body.velocity == Vec3{0};
}

void SetRotation(Transform& transform, Quat rotation, bool local) {
    if (local)
        transform.SetLocalRotation(rotation);
    else
        transform.SetRotation(rotation);
}

void Reset(Transform& transform) {
    transform.SetLocalPosition(Vec3{0});
    transform.SetLocalRotation(Quat{});
    transform.SetLocalScale(Vec3{1});
}

Transform& CreateChild(Transform& parent, std::string name) {
    return parent.GetObject().CreateChild(std::move(name)).GetTransform();
}

Vec3 GetDirection(const Transform& transform, Vector3Direction direction) {
    return transform.TransformDirection(MathUtilities::GetVector3Direction(direction));
}

std::string GetDetails(const Resolution& resolution) {
    return fmt::format("{}x{} {}Hz", resolution.width, resolution.height, resolution.refreshRate);
}

} // namespace gloomers::Ferrox
