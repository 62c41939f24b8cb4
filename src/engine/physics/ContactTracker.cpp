#include "engine/physics/ContactTracker.h"

#include "engine/physics/ColliderIndex.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"

#include <algorithm>
#include <array>

namespace gloomers {

namespace {

template <class Argument>
struct Hook {
    std::string_view name;
    void (Component::*call)(Argument);

    void Send(SceneObject& object, Argument argument) const {
        object.Notify(name, [&](Component& component) { (component.*call)(argument); });
    }
};

constexpr std::array<Hook<Collider&>, 3> TriggerHooks{{{"OnTriggerEnter", &Component::OnTriggerEnter},
                                                       {"OnTriggerStay", &Component::OnTriggerStay},
                                                       {"OnTriggerExit", &Component::OnTriggerExit}}};

constexpr std::array<Hook<const Collision&>, 3> CollisionHooks{{{"OnCollisionEnter", &Component::OnCollisionEnter},
                                                                {"OnCollisionStay", &Component::OnCollisionStay},
                                                                {"OnCollisionExit", &Component::OnCollisionExit}}};

bool Lists(const std::vector<Touch>& sorted, const Touch& touch) {
    return std::ranges::binary_search(sorted, touch.key, {}, &Touch::key);
}

bool IsRunning(const Ref<Collider>& collider) {
    return collider && collider->IsActiveAndEnabled();
}

} // namespace

Touch::Touch(const ColliderProxy& one, const ColliderProxy& two, Vec3 point, Vec3 normal)
    : key(one.serial, two.serial), first(one.collider), second(two.collider), point(point), normal(normal) {
    if (key.first > key.second) {
        std::swap(key.first, key.second);
        std::swap(first, second);
        this->normal = -normal;
    }
}

void ContactTracker::Report(std::vector<Touch> touches) {
    std::ranges::stable_sort(touches, {}, &Touch::key);
    touches.erase(std::ranges::unique(touches, {}, &Touch::key).begin(), touches.end());

    for (const Touch& touch : previous) {
        if (!Lists(touches, touch))
            Tell(touch, Change::Exit);
    }

    std::vector<Touch> told;
    told.reserve(touches.size());
    for (const Touch& touch : touches) {
        const bool isOld = Lists(previous, touch);
        // An earlier notice may have switched one side off: a pickup is taken once, however many reach it together.
        const bool isLive = IsRunning(touch.first) && IsRunning(touch.second);
        if (isLive)
            Tell(touch, isOld ? Change::Stay : Change::Enter);
        if (isLive || isOld)
            told.push_back(touch);
    }
    previous = std::move(told);
}

void ContactTracker::Tell(const Touch& touch, Change change) const {
    if (touch.first && touch.second)
        Tell(*touch.first, *touch.second, touch.point, touch.normal, change);
    if (touch.first && touch.second)
        Tell(*touch.second, *touch.first, touch.point, -touch.normal, change);
}

void ContactTracker::Tell(Collider& listener, Collider& other, Vec3 point, Vec3 normal, Change change) const {
    if (!listener.GetObject().IsActiveInHierarchy())
        return;
    const auto hook = static_cast<std::size_t>(change);
    if (kind == Kind::Trigger) {
        TriggerHooks[hook].Send(listener.GetObject(), other);
        return;
    }
    const Ref<RigidBody> body = listener.AttachedBody();
    CollisionHooks[hook].Send(body ? body->GetObject() : listener.GetObject(), Collision{other, point, normal});
}

} // namespace gloomers
