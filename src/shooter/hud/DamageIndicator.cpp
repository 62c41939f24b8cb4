/*
 * Showing sets the opacity at once and each update eases it back to 0, so a new hit restarts the
 * flash.
 */
#include "shooter/hud/DamageIndicator.h"

#include "engine/scene/SceneObject.h"
#include "shooter/hud/Fade.h"

namespace gloomers::Ferrox {

void DamageIndicator::OnCreate() {
    screenEffects = GetObject().GetOrAddComponent<CanvasGroup>();
    Show(0);
}

void DamageIndicator::Show(float opacity) const {
    screenEffects->alpha = opacity;
}

void DamageIndicator::OnUpdate() {
    Fade(screenEffects, 0, fadeSpeed);
}

} // namespace gloomers::Ferrox
