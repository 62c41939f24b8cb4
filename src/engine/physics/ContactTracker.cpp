/*
 * Compares the touches of each report with those of the one before, and tells both objects of
 * every contact that begins, lasts or ends. Contacts are matched by the ordered pair of their
 * proxies' serials, so it does not matter which side is reported first. Listeners may disable or
 * destroy colliders while notices are going out, hence the repeated checks of both sides. The list
 * kept for the next report must stay sorted by key, because lookups are binary searches.
 */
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

// Indexed by the value of Change, as are the collision hooks below, so the order must match that
// enum.
constexpr std::array<Hook<Collider&>, 3> TriggerHooks{{{"OnTriggerEnter", &Component::OnTriggerEnter},
                                                       {"OnTriggerStay", &Component::OnTriggerStay},
                                                       {"OnTriggerExit", &Component::OnTriggerExit}}};

constexpr std::array<Hook<const Collision&>, 3> CollisionHooks{{{"OnCollisionEnter", &Component::OnCollisionEnter},
                                                                {"OnCollisionStay", &Component::OnCollisionStay},
                                                                {"OnCollisionExit", &Component::OnCollisionExit}}};

bool Lists(const std::vector<Contact>& sorted, const Contact& touch) {
    return std::ranges::binary_search(sorted, touch.key, {}, &Contact::key);
}

bool IsRunning(const Ref<Collider>& collider) {
    return collider && collider->IsActiveAndEnabled();
}

} // namespace

Contact::Contact(const ColliderProxy& one, const ColliderProxy& two, Vec3 point, Vec3 normal)
    : key(one.serial, two.serial), first(one.collider), second(two.collider), point(point), normal(normal) {
    // Serials 7 and 3 give the key (3, 7). The normal is turned along with the swap, so that it
    // still points out of the second side.
    if (key.first > key.second) {
        std::swap(key.first, key.second);
        std::swap(first, second);
        this->normal = -normal;
    }
}

void ContactTracker::Report(std::vector<Contact> touches) {
    // The stable sort keeps the first reported touch of each pair in front, and that is the one
    // unique leaves in place.
    std::ranges::stable_sort(touches, {}, &Contact::key);
    touches.erase(std::ranges::unique(touches, {}, &Contact::key).begin(), touches.end());

    // Ended contacts are told before any new ones.
    for (const Contact& touch : previous)
        if (!Lists(touches, touch))
            Tell(touch, Change::Exit);

    std::vector<Contact> told;
    told.reserve(touches.size());
    for (const Contact& touch : touches) {
        const bool isOld = Lists(previous, touch);
        // An earlier notice may have switched one side off: a pickup is taken once, however many reach it together.
        const bool isLive = IsRunning(touch.first) && IsRunning(touch.second);
        if (isLive)
            Tell(touch, isOld ? Change::Stay : Change::Enter);
        // An old contact with a disabled side gets no stay notice but is kept, so its exit is told
        // once it is no longer reported. A new one is dropped, and can still enter with a later
        // report if both sides are running by then.
        if (isLive || isOld)
            told.push_back(touch);
    }
    previous = std::move(told);
}

void ContactTracker::Tell(const Contact& touch, Change change) const {
    if (touch.first && touch.second)
        Tell(*touch.first, *touch.second, touch.point, touch.normal, change);
    // Asked again, because the first listener may have destroyed either side.
    if (touch.first && touch.second)
        Tell(*touch.second, *touch.first, touch.point, -touch.normal, change);
}

void ContactTracker::Tell(Collider& listener, Collider& other, Vec3 point, Vec3 normal, Change change) const {
    // Only the object has to be active; a collider that is merely disabled still hears its exit.
    if (!listener.GetObject().IsActiveInHierarchy())
        return;
    const auto hook = static_cast<std::size_t>(change);
    if (kind == Kind::Trigger) {
        TriggerHooks[hook].Send(listener.GetObject(), other);
        return;
    }
    // Collisions are told to the object that carries the body, which may be a parent of the
    // collider's, while triggers are told to the collider's own object.
    const Ref<RigidBody> body = listener.AttachedBody();
    CollisionHooks[hook].Send(body ? body->GetObject() : listener.GetObject(), Collision{other, point, normal});
}

} // namespace gloomers
