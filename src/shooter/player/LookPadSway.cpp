/*
 * Each frame this adds the body's look turn, clamped to `limit`, to the look input, but only while
 * the raw look input is exactly zero, so that a mouse's turn isn't counted twice.
 */
#include "shooter/player/LookPadSway.h"

#include "engine/scene/SceneObject.h"
#include "shooter/input/CharacterInput.h"
#include "shooter/player/FirstPersonController.h"

namespace gloomers::Ferrox {

void LookPadSway::OnStart() {
    body = GetComponent<FirstPersonController>();
    input = GetComponent<CharacterInput>();
}

void LookPadSway::OnUpdate() {
    if (input->rawLookInput == Vec2{0})
        input->AddLookValue(Math::ClampMagnitude(body->LookAxis * body->lookSpeed, limit));
}

} // namespace gloomers::Ferrox
