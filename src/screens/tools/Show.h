#pragma once

#include "engine/scene/SceneObject.h"

namespace gloomers {

/// Shows or hides an object that a scene may leave out.
inline void ShowIfSet(Ref<SceneObject> object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

} // namespace gloomers
