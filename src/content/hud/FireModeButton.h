#pragma once

#include "engine/scene/Component.h"

namespace gloomers {

namespace Ferrox {
class FirstPersonController;
} // namespace Ferrox
class Text;

/// Shows the fire-mode switch, and the mode on it, while the body holds a gun that has one.
class FireModeButton : public Component {
public:
    Ref<Ferrox::FirstPersonController> body;
    /// Another object than this component's own, which must stay active.
    Ref<SceneObject> button;
    Ref<Text> label;

    void OnUpdate() override;
};

} // namespace gloomers
