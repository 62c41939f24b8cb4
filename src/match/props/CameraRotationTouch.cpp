/*
 * Turns the object by the finger's sideways movement since the last handled touch; with no finger
 * or several, nothing moves.
 */
#include "match/props/CameraRotationTouch.h"

#include "engine/input/Input.h"
#include "engine/scene/Transform.h"

namespace gloomers {

void CameraRotationTouch::OnUpdate() {
    const auto touches = Input::Current().Touches();
    if (touches.size() != 1)
        return;
    const Touch& touch = touches.front();
    if (touch.phase == TouchPhase::Moved)
        GetTransform().RotateAround(GetTransform().Position(), Axis::Up,
                                    rotateSpeed * (touchStart.x - touch.position.x));
    // Renewed at each move, so turns don't pile up: from x 300 to 280 at 0.1 is 2 degrees.
    if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved)
        touchStart = touch.position;
}

} // namespace gloomers
