/*
 * Each frame this scales the body's look speed to the screen and the zoom, then feeds the
 * resulting turn to the look input when that has no raw input of its own.
 */
#include "shooter/player/LookPadFeel.h"

#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "shooter/input/CharacterInput.h"
#include "shooter/player/CameraManager.h"
#include "shooter/player/CharacterManager.h"
#include "shooter/player/FirstPersonController.h"

namespace gloomers::Ferrox {

void LookPadFeel::OnStart() {
    body = GetComponent<FirstPersonController>();
    hub = GetComponent<CharacterManager>();
    input = GetComponent<CharacterInput>();
}

void LookPadFeel::OnUpdate() {
    const float zoom = hub->cameraManager ? hub->cameraManager->Zoom() : 1;
    // At 1080 pixels and zoom 1 this gives 150 / 1080, about 0.14 degrees a pixel; zoom 2 halves
    // it. It is set before the sway below, which uses it.
    body->lookSpeed = degreesPerScreen / Screen::Size().y / zoom;
    // A mouse or a stick is in the look input already.
    if (input->rawLookInput == Vec2{0})
        input->AddLookValue(Math::ClampMagnitude(body->LookAxis * body->lookSpeed, swayLimit));
}

} // namespace gloomers::Ferrox
