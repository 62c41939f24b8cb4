#pragma once

#include "engine/physics/Collider.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace gloomers {

struct ColliderProxy;

/// Two colliders that touch in a physics step.
struct Contact {
    /// The normal points out of `two`.
    Contact(const ColliderProxy& one, const ColliderProxy& two, Vec3 point = {}, Vec3 normal = {});

    std::pair<std::uint64_t, std::uint64_t> key; ///< The proxies' serials, the lower first.
    Ref<Collider> first;
    Ref<Collider> second;
    Vec3 point;
    Vec3 normal; ///< Out of `second`.
};

/// Compares each step's touches with the last step's, and tells the objects what began, lasts and ended.
class ContactTracker {
public:
    enum class Kind { Trigger, Collision };

    explicit ContactTracker(Kind kind) : kind(kind) {}

    /// A pair may be listed more than once.
    void Report(std::vector<Contact> touches);

private:
    enum class Change { Enter, Stay, Exit };

    void Tell(const Contact& touch, Change change) const;
    void Tell(Collider& listener, Collider& other, Vec3 point, Vec3 normal, Change change) const;

    Kind kind;
    std::vector<Contact> previous; ///< Sorted by key.
};

} // namespace gloomers
