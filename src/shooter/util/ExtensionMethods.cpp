/*
 * Free helpers for components, transforms, input and text, which hold no state of their own. The
 * transform setters build on one another, with `local` choosing between the parent's space and the
 * world.
 */
#include "shooter/util/ExtensionMethods.h"

#include "engine/input/InputAction.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/Dropdown.h"
#include "shooter/util/MathUtilities.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>

namespace gloomers::Ferrox {

// Looks through the object and its descendants first, then up the parents from the nearest. Only
// the parents' own components count, not those of their other children.
Ref<Component> SearchFor(const Component& from, const std::type_info& type) {
    std::vector<Ref<Component>> candidates = from.GetObject().GetComponentsInChildren<Component>();
    for (const Transform* above = from.GetTransform().Parent(); above; above = above->Parent())
        std::ranges::copy(above->GetObject().GetComponents<Component>(), std::back_inserter(candidates));
    const auto found = std::ranges::find_if(candidates, [&type](const Ref<Component>& candidate) {
        const Component& component = *candidate;
        // Given a reference to a polymorphic object, typeid yields its actual type. The match is
        // exact, so a class derived from `type` is not found.
        return typeid(component) == type;
    });
    return found == candidates.end() ? nullptr : *found;
}

// The caller keeps `latch` and `lastPressTime` between frames. With a window of 0.3, presses at
// 1.0 and 1.2 set the latch, which then holds until the button is up.
void HasDoupleClicked(const InputAction& action, bool& latch, float& lastPressTime, float window) {
    if (action.WasPerformedThisFrame()) {
        if (Time::Now() - lastPressTime < window)
            latch = true;
        // Updated after the comparison, which needs the previous press.
        lastPressTime = Time::Now();
    }
    if (!action.IsPressed())
        latch = false;
}

// An exact comparison, so the slightest drift counts as moving.
bool IsVelocityZero(const CharacterController& controller) {
    return controller.Velocity() == Vec3{0};
}

bool IsVelocityZero(const RigidBody& body) {
    return body.velocity == Vec3{0};
}

void SetPosition(Transform& transform, Vec3 position, bool local) {
    if (local)
        transform.SetLocalPosition(position);
    else
        transform.SetPosition(position);
}

void SetRotation(Transform& transform, Quat rotation, bool local) {
    if (local)
        transform.SetLocalRotation(rotation);
    else
        transform.SetRotation(rotation);
}

void SetPositionAndRotation(Transform& transform, Vec3 position, Quat rotation, bool local) {
    SetPosition(transform, position, local);
    SetRotation(transform, rotation, local);
}

void SetPositionAndRotation(Transform& transform, Vec3 position, Vec3 eulerAngles, bool local) {
    SetPositionAndRotation(transform, position, Math::Euler(eulerAngles), local);
}

// Local values, so the object ends up in its parent's pose, not at the world's origin.
void Reset(Transform& transform) {
    transform.SetLocalPosition(Vec3{0});
    transform.SetLocalRotation(Quat{});
    transform.SetLocalScale(Vec3{1});
}

Transform& CreateChild(Transform& parent, std::string name) {
    return parent.GetObject().CreateChild(std::move(name)).GetTransform();
}

// Returns the children in the order of `names`. For A, B and C, chained puts B under A and C under
// B; otherwise all three sit directly under `parent`.
std::vector<Ref<Transform>> CreateChildren(Transform& parent, const std::vector<std::string>& names, bool chained) {
    std::vector<Ref<Transform>> children;
    for (const std::string& name : names) {
        // The first child has no predecessor and goes under `parent` in either case.
        Transform& child = CreateChild(chained && !children.empty() ? *children.back() : parent, name);
        children.emplace_back(child);
    }
    return children;
}

void ClearChildren(const Transform& parent) {
    for (const Transform* child : parent.Children())
        Destroy(child->GetObject());
}

// The direction is taken in the transform's own axes and turned into the world's.
Vec3 GetDirection(const Transform& transform, Vector3Direction direction) {
    return transform.TransformDirection(MathUtilities::GetVector3Direction(direction));
}

void AddOption(Dropdown& dropdown, std::string option) {
    dropdown.options.push_back(std::move(option));
}

// Gives text such as "1920x1080 60Hz".
std::string GetDetails(const Resolution& resolution) {
    return fmt::format("{}x{} {}Hz", resolution.width, resolution.height, resolution.refreshRate);
}

} // namespace gloomers::Ferrox
