#pragma once

#include "engine/scene/Component.h"

namespace gloomers {

namespace Ferrox {
class FirstPersonController;
}
class FixedTouchField;

/// Hands the look pad's movement to the player's body in every frame.
class MobileInput : public Component {
public:
    Ref<FixedTouchField> TouchField;
    Ref<Ferrox::FirstPersonController> m_Control;

    void OnUpdate() override;
    void OnDisable() override;
};

} // namespace gloomers
