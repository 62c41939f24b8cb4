/*
 * Builds the shadow once as a child object, copying the sprite's look at that moment, so a later
 * change of sprite or size does not reach it.
 */
#include "match/props/ShadowController.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace gloomers {

void ShadowController::OnStart() {
    const SpriteRenderer& original = *GetComponent<SpriteRenderer>();
    shadowPlane = GetObject().CreateChild("Shadow", offset);
    auto& shadow = shadowPlane->AddComponent<SpriteRenderer>();
    shadow.sprite = original.sprite;
    shadow.pixelsPerUnit = original.pixelsPerUnit;
    shadow.size = original.size;
    shadow.pivot = original.pivot;
    shadow.blend = shadowMaterial;
    shadow.color = ShadowColor;
}

void ShadowController::OnUpdate() {
    // Written each frame, so a change to the offset shows at once.
    if (shadowPlane)
        shadowPlane->GetTransform().SetLocalPosition(offset);
}

} // namespace gloomers
