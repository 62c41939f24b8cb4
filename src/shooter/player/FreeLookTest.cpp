/*
 * Turns both cameras by the mouse while left Alt is held, and eases them back to straight ahead
 * once it is released.
 */
#include "shooter/player/FreeLookTest.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace gloomers::Ferrox {

void FreeLookTest::OnUpdate() {
    if (const Input& input = Input::Current(); input.IsHeld(Control::LeftAlt)) {
        xRotation -= input.GetAxis("Mouse Y");
        yRotation += input.GetAxis("Mouse X");
    } else {
        // Covers a share of the remaining angle in each frame, so the return slows as it nears 0.
        xRotation = Math::Lerp(xRotation, 0, smoothness * Time::Delta());
        yRotation = Math::Lerp(yRotation, 0, smoothness * Time::Delta());
    }
    xRotation = Math::Clamp(xRotation, minimum.x, maximum.x);
    yRotation = Math::Clamp(yRotation, minimum.y, maximum.y);

    const Vec3 angles{xRotation, yRotation, 0};
    mainCamera->GetTransform().SetEulerAngles(angles);
    // Scales the turn by the ratio of the views: 30 degrees on a main view of 80 become 15 on an
    // overlay view of 40.
    overlayCamera->GetTransform().SetEulerAngles(angles * overlayCamera->fieldOfView / mainCamera->fieldOfView);
}

} // namespace gloomers::Ferrox
