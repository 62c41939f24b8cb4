#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

#include <optional>
#include <vector>

namespace gloomers {

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    float distance = 0.0f;
};

/// Whether a query sees triggers.
enum class Triggers { Include, Ignore };

/// Questions to the current world's colliders, as they stand at the moment of asking. Directions need not have unit
/// length; a zero direction hits nothing. A cast misses the colliders that it starts in.
namespace Physics {

constexpr Vec3 Gravity{0.0f, -9.81f, 0.0f};
constexpr float Unlimited = Math::Infinity;
constexpr LayerMask DefaultLayers = ~Layers::Bit(Layers::IgnoreRaycast);

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = Unlimited,
                                  LayerMask layers = DefaultLayers, Triggers triggers = Triggers::Include);

/// Nearest first.
std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = Unlimited,
                                   LayerMask layers = DefaultLayers, Triggers triggers = Triggers::Include);

std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance = Unlimited,
                                     LayerMask layers = DefaultLayers, Triggers triggers = Triggers::Include);

/// In the order in which the colliders were created.
std::vector<Ref<Collider>> OverlapSphere(Vec3 centre, float radius, LayerMask layers = DefaultLayers,
                                         Triggers triggers = Triggers::Include);

/// In the order in which the colliders were created.
std::vector<Ref<Collider>> OverlapShape(const RoundedBox& shape, LayerMask layers = DefaultLayers,
                                        Triggers triggers = Triggers::Include);

/// All layers meet each other at first. Two that ignore each other neither collide nor set off each other's triggers.
void IgnoreLayerCollision(int a, int b, bool ignore = true);

} // namespace Physics

} // namespace gloomers
