#pragma once

#include "engine/scene/SceneObject.h"

namespace gloomers {

/// Shows or hides something that a scene may leave out, given as its object or as one of its components.
inline void ShowIfSet(const Ref<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

template <std::derived_from<Component> T>
void ShowIfSet(const Ref<T>& component, bool shown) {
    if (component)
        component->GetObject().SetActive(shown);
}

} // namespace gloomers
