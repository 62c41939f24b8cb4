/*
 * Turns the object each frame in proportion to the frame's time.
 */
#include "shooter/util/AutoRotate.h"

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace gloomers::Ferrox {

void AutoRotate::OnUpdate() {
    // The flags become 0 or 1. Speed 3 gives 9 degrees a second, and so does -3.
    GetTransform().Rotate(Vec3(x, y, z) * rotateSpeed * rotateSpeed * Time::Delta());
}

} // namespace gloomers::Ferrox
