#include "shooter/damage/Surfaces.h"

#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "shooter/util/MathUtilities.h"

namespace gloomers::Ferrox {

SceneObject& PlaceDecal(const Template& decal, const RaycastHit& hit, Vector3Direction axis) {
    SceneObject& mark = decal.Instantiate(hit.point, MathUtilities::GetFromToRotation(hit, axis));
    // A bot that the hit has sent back to its pool would wear the mark in its next life.
    if (SceneObject& surface = hit.collider->GetObject(); surface.IsActiveInHierarchy())
        mark.GetTransform().SetParent(&surface.GetTransform());
    return mark;
}

} // namespace gloomers::Ferrox
