#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "shooter/util/Vector3Direction.h"

namespace gloomers {
struct RaycastHit;
}

namespace gloomers::Ferrox {

/// How a surface takes hits.
class CustomDecal : public Component {
public:
    Template decalVFX;
    float lifeTime = 60; ///< Seconds that a melee weapon's mark stays.
    /// The penetration that a projectile loses here.
    float materialStrenght = 10;
};

// Markers: the check of that name passes their object by.
class IgnoreHitDetection : public Component {};
class IgnoreFallDamage : public Component {};
class IgnoreObstacleAvoidnace : public Component {};
class IgnoreLaserDetection : public Component {};

/// Puts a copy of `decal` on the surface, with that axis along its normal, as a child of the object that was hit.
SceneObject& PlaceDecal(const Template& decal, const RaycastHit& hit, Vector3Direction axis);

} // namespace gloomers::Ferrox
