/*
 * Copies the target's world position and rotation, each only if its flag is set, during the one
 * update that matches the chosen mode.
 */
#include "shooter/util/CopyTransform.h"

#include "engine/scene/Transform.h"

namespace gloomers::Ferrox {

void CopyTransform::Copy() const {
    if (position)
        GetTransform().SetPosition(target->Position());
    if (rotation)
        GetTransform().SetRotation(target->Rotation());
}

void CopyTransform::CopyIn(UpdateMode mode) const {
    if (mode == updateMode)
        Copy();
}

} // namespace gloomers::Ferrox
