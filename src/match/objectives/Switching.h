#pragma once

#include "engine/scene/SceneObject.h"

namespace gloomers {

/// Shows or hides an object that a scene may leave out.
inline void SetActiveIfAny(const Ref<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

} // namespace gloomers
