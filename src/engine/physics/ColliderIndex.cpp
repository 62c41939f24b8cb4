/*
 * Keeps a proxy for each enabled collider and answers searches from one bounding-volume tree per
 * layer. Changes are only noted at first: a pose change, a new shape or a body coming or going
 * puts the proxy on the stale list. The next search, or a call for the movers, works through that
 * list before it reads anything, so several changes in between cost one refresh. Leaves may be
 * larger than their shapes, so results are candidates that the caller still has to test exactly.
 */
#include "engine/physics/ColliderIndex.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>
#include <bit>

namespace gloomers {
namespace {

/// A collider that has moved gets this much room in the tree, so that its next few moves leave the tree alone.
constexpr float MovingMargin = 0.6f;
/// So many new colliders at once are a map being loaded, and worth building the tree anew for.
constexpr int RebuildThreshold = 100;
// Bullet splits larger sets from the top down, and joins sets of up to this size from the bottom
// up.
constexpr int BottomUpLeaves = 4;
// Stands in for slopes near zero, whose inverse could be infinite and turn into NaN when
// multiplied by a distance of zero.
constexpr float SmallestSlope = 1e-12f;

/// Gathers the leaves below a node that has passed the test itself.
template <class Test>
void Collect(const btDbvtNode& node, const Test& touches, std::vector<ColliderProxy*>& found) {
    if (node.isleaf()) {
        found.push_back(static_cast<ColliderProxy*>(node.data));
        return;
    }
    for (const btDbvtNode* child : node.childs)
        if (touches(child->volume))
            Collect(*child, touches, found);
}

} // namespace

void ColliderProxy::OnPoseChanged() {
    index.Invalidate(*this);
}

ColliderIndex::ColliderIndex() : trees(std::make_unique<btDbvt[]>(Layers::Count)) {}

ColliderIndex::~ColliderIndex() = default;

ColliderIndex& ColliderIndex::Current() {
    return PhysicsWorld::Current().colliders;
}

ColliderProxy& ColliderIndex::Add(Collider& collider) {
    // Serials and revisions come from the same counter, so no number is given out twice.
    const std::uint64_t serial = ++lastStamp;
    ColliderProxy& proxy = *(proxies[serial] = std::make_unique<ColliderProxy>(*this, collider, serial));
    collider.GetTransform().AddObserver(proxy);
    // The proxy has no leaf yet; the next refresh works out its shape and inserts it.
    Invalidate(proxy);
    return proxy;
}

// The last line destroys the proxy, so every plain pointer to it must be gone from the transform,
// the tree and both lists by then.
void ColliderIndex::Remove(ColliderProxy& proxy) {
    proxy.collider.GetTransform().RemoveObserver(proxy);
    if (proxy.leaf)
        trees[proxy.layer].remove(proxy.leaf);
    if (proxy.isStale)
        std::erase(stale, &proxy);
    if (proxy.isMover)
        std::erase(movers, &proxy);
    // The key is copied, because erasing destroys the proxy that holds the serial while the map
    // may still be using it.
    proxies.erase(std::uint64_t{proxy.serial});
}

void ColliderIndex::Invalidate(ColliderProxy& proxy) {
    // The flag keeps a proxy from being listed twice, however often it changes between searches.
    if (!std::exchange(proxy.isStale, true))
        stale.push_back(&proxy);
}

void ColliderIndex::Add(RigidBody& body) {
    bodies[body.Id()] = &body;
    bodyAt[&body.GetTransform()] = &body;
    // The colliders below may now belong to this body, which each learns when its proxy is
    // refreshed.
    InvalidateCollidersOf(body);
}

void ColliderIndex::Remove(RigidBody& body) {
    bodies.erase(body.Id());
    bodyAt.erase(&body.GetTransform());
    InvalidateCollidersOf(body);
}

void ColliderIndex::InvalidateCollidersOf(const RigidBody& body) {
    for (const Ref<Collider>& collider : body.GetComponentsInChildren<Collider>(Include::Hidden))
        collider->ShapeChanged();
}

// Walks up from the transform itself, so the nearest registered body wins.
RigidBody* ColliderIndex::BodyAbove(const Transform& transform) const {
    for (const Transform* node = &transform; node; node = node->Parent())
        if (const auto entry = bodyAt.find(node); entry != bodyAt.end())
            return entry->second;
    return nullptr;
}

void ColliderIndex::Refresh() {
    int added = 0;
    for (ColliderProxy* proxy : stale) {
        // Must be counted before the refresh, which gives the proxy its leaf.
        added += proxy->leaf ? 0 : 1;
        Refresh(*proxy);
    }
    stale.clear();
    // The count covers all layers together: 100 newcomers spread over several layers rebuild every
    // tree, while 99 rebuild none.
    for (int layer = 0; added >= RebuildThreshold && layer < Layers::Count; ++layer)
        trees[layer].optimizeTopDown(BottomUpLeaves);
}

void ColliderIndex::Refresh(ColliderProxy& proxy) {
    proxy.isStale = false;
    proxy.revision = ++lastStamp;
    proxy.shape = proxy.collider.WorldShape();
    proxy.body = BodyAbove(proxy.collider.GetTransform());

    // Depends on the body found just above, so a static collider becomes a mover as soon as a body
    // is registered over it.
    const bool isMover = proxy.body || proxy.collider.MovesByItself();
    if (std::exchange(proxy.isMover, isMover) != isMover) {
        if (isMover)
            movers.push_back(&proxy);
        else
            std::erase(movers, &proxy);
    }

    btDbvtVolume volume = btDbvtVolume::FromCE(ToBullet(proxy.shape.centre), ToBullet(proxy.shape.Reach()));
    const int layer = proxy.collider.GetObject().Layer();
    if (proxy.leaf && proxy.layer == layer) {
        // Bullet leaves the tree alone while the old volume still contains the new one, and
        // otherwise adds the margin on all sides.
        trees[layer].update(proxy.leaf, volume, MovingMargin);
        return;
    }
    // The leaf sits in the tree of the former layer, so it has to be taken out before proxy.layer
    // is overwritten.
    if (proxy.leaf)
        trees[proxy.layer].remove(proxy.leaf);
    proxy.layer = layer;
    proxy.leaf = trees[layer].insert(volume, &proxy);
    // The bit stays set when the layer empties again, which is why a search checks for a missing
    // root.
    usedLayers |= Layers::Bit(layer);
}

template <class Test>
ColliderIndex::Found ColliderIndex::Search(LayerMask layers, const Test& touches) {
    Refresh();
    found.clear();
    // Each round clears the lowest set bit: a mask of binary 1010 visits layer 1, then layer 3.
    for (layers &= usedLayers; layers != 0; layers &= layers - 1) {
        const btDbvtNode* root = trees[std::countr_zero(layers)].m_root;
        if (root && touches(root->volume))
            Collect(*root, touches, found);
    }
    return found;
}

ColliderIndex::Found ColliderIndex::Near(Vec3 centre, Vec3 reach, LayerMask layers) {
    const btDbvtVolume box = btDbvtVolume::FromCE(ToBullet(centre), ToBullet(reach));
    return Search(layers, [&](const btDbvtVolume& volume) { return Intersect(volume, box); });
}

ColliderIndex::Found ColliderIndex::Along(Vec3 origin, Vec3 direction, float distance, float radius, LayerMask layers) {
    Vec3 inverse;
    for (int axis = 0; axis < 3; ++axis)
        inverse[axis] = 1.0f / (std::abs(direction[axis]) < SmallestSlope ? SmallestSlope : direction[axis]);

    // Finds where the ray enters and leaves each pair of box faces, and accepts when the last
    // entry comes no later than the first exit. Along x from 0 with radius 0.5, a box from 4 to 6
    // spans 3.5 to 6.5, so a distance of 3 misses it and 4 reaches it. The 0 and the distance cut
    // the line down to the ray's own length.
    return Search(layers, [&](const btDbvtVolume& volume) {
        const Vec3 low = (FromBullet(volume.Mins()) - radius - origin) * inverse;
        const Vec3 high = (FromBullet(volume.Maxs()) + radius - origin) * inverse;
        const Vec3 enter = glm::min(low, high);
        const Vec3 leave = glm::max(low, high);
        return std::max({enter.x, enter.y, enter.z, 0.0f}) <= std::min({leave.x, leave.y, leave.z, distance});
    });
}

const std::vector<ColliderProxy*>& ColliderIndex::Movers() {
    Refresh();
    return movers;
}

void ColliderIndex::SetLayersMeet(int a, int b, bool meet) {
    // Both directions are set, so MetBy gives the same answer from either layer.
    for (const auto& [layer, other] : {std::pair{a, b}, std::pair{b, a}}) {
        LayerMask& ignored = ignoredLayers.at(layer);
        ignored = meet ? ignored & ~Layers::Bit(other) : ignored | Layers::Bit(other);
    }
}

} // namespace gloomers
