#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

struct btDbvt;
struct btDbvtNode;

namespace gloomers {

class ColliderIndex;

/// What the index knows of one enabled collider.
struct ColliderProxy final : TransformObserver {
    ColliderProxy(ColliderIndex& index, Collider& collider, std::uint64_t serial)
        : index(index), collider(collider), serial(serial) {}

    void OnPoseChanged() override;

    ColliderIndex& index;
    Collider& collider;
    /// New each time the collider is enabled, so that a pooled object's contacts start afresh.
    const std::uint64_t serial;
    RoundedBox shape;
    int layer = 0;
    RigidBody* body = nullptr;
    /// Rises whenever `shape` is worked out again.
    std::uint64_t revision = 0;
    btDbvtNode* leaf = nullptr;
    bool isStale = false;
    bool isMover = false;
};

/// The world's enabled colliders and bodies, and the layer matrix. Colliders sit in Bullet's bounding-volume trees, one
/// for each layer, so that a search never wades through a crowd that it does not care about. They cost nothing until
/// their transforms report a move.
class ColliderIndex {
public:
    /// Valid until the next search.
    using Found = std::span<ColliderProxy* const>;

    ColliderIndex();
    ~ColliderIndex();

    static ColliderIndex& Current();

    ColliderProxy& Add(Collider& collider);
    void Remove(ColliderProxy& proxy);
    void Invalidate(ColliderProxy& proxy);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);

    /// Every collider that may reach into an axis-aligned box, in no particular order.
    Found Near(Vec3 centre, Vec3 reach, LayerMask layers);
    /// Every collider that may come within `radius` of a ray with a unit direction.
    Found Along(Vec3 origin, Vec3 direction, float distance, float radius, LayerMask layers);
    /// The colliders of rigid bodies and controllers. Valid until a collider is enabled, disabled or moved.
    const std::vector<ColliderProxy*>& Movers();
    /// By component id.
    const std::map<std::uint64_t, RigidBody*>& Bodies() const { return bodies; }

    void SetLayersMeet(int a, int b, bool meet);
    LayerMask MetBy(int layer) const { return ~ignoredLayers[layer]; }

private:
    void Refresh();
    void Refresh(ColliderProxy& proxy);
    void InvalidateCollidersOf(const RigidBody& body);
    RigidBody* BodyAbove(const Transform& transform) const;
    template <class Test>
    Found Search(LayerMask layers, const Test& touches);

    std::unique_ptr<btDbvt[]> trees; ///< One for each layer.
    LayerMask usedLayers = 0;
    std::unordered_map<std::uint64_t, std::unique_ptr<ColliderProxy>> proxies;
    std::map<std::uint64_t, RigidBody*> bodies;
    std::unordered_map<const Transform*, RigidBody*> bodyAt;
    std::vector<ColliderProxy*> stale;
    std::vector<ColliderProxy*> movers;
    std::vector<ColliderProxy*> found;
    std::array<LayerMask, Layers::Count> ignoredLayers{};
    std::uint64_t lastStamp = 0;
};

} // namespace gloomers
