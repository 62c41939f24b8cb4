#pragma once

#include "engine/scene/Component.h"

namespace gloomers {

class Image;

/// The interact button, and the ring that shows a hold's progress.
class UIInteract : public Component {
public:
    Ref<SceneObject> button;
    Ref<SceneObject> progress;
    Ref<Image> fill;
    /// The hand that points at the button until it has been used once.
    Ref<SceneObject> tutorial;

    void OnInteract();
    /// Gives up the objective in reach.
    void DisableInteract();
};

} // namespace gloomers
