/*
 * Each late update puts the pin on its target, then sizes and fades it by the parent's distance:
 * at 40 m it is 4 units across and opaque, at 15 m invisible.
 */
#include "match/driver/OverviewPin.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"

namespace gloomers {

void OverviewPin::OnLateUpdate() {
    constexpr float sizePerMetre = 0.1f;
    constexpr float goneWithin = 15;
    constexpr float fadesWithin = 40;

    const float distance = glm::distance(target->Position(), GetTransform().Parent()->Position());
    GetTransform().SetPosition(target->Position());
    picture->size = Vec2(distance * sizePerMetre);
    picture->color.a = Math::InverseLerp(goneWithin, fadesWithin, distance);
}

} // namespace gloomers
