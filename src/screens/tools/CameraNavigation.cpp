/*
 * Turns mouse and key input into the camera's rotation and position each frame, after locking the
 * cursor at the start.
 */
#include "screens/tools/CameraNavigation.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace gloomers {

void CameraNavigation::OnStart() {
    Screen::Current().cursorLocked = true;
}

void CameraNavigation::OnUpdate() {
    constexpr float SpeedStep = 3;
    const Input& input = Input::Current();
    if (input.WasPressed(Control::E))
        moveSpeed += SpeedStep;
    if (input.WasPressed(Control::Q))
        moveSpeed -= SpeedStep;

    // The angles build up from 0 in the fields, so the first update replaces the rotation that the
    // object had.
    yaw += rotSpeedH * input.GetAxis("Mouse X") * Time::Delta();
    pitch -= rotSpeedV * input.GetAxis("Mouse Y") * Time::Delta();
    Transform& transform = GetTransform();
    transform.SetEulerAngles({pitch, yaw, 0});

    const Vec3 heading{input.GetAxis("Horizontal"), 0, input.GetAxis("Vertical")};
    // The heading is turned by the rotation just set, so forward follows the view, up and down
    // included.
    transform.SetPosition(transform.Position() + transform.TransformDirection(heading) * Time::Delta() * moveSpeed);
}

} // namespace gloomers
