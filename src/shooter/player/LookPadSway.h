#pragma once

#include "engine/scene/Component.h"

namespace gloomers::Ferrox {

class CharacterInput;
class FirstPersonController;

/// Passes the look pad's turn on to the look input, so that the weapon sways under a finger as it does under a mouse.
class LookPadSway : public Component {
public:
    /// Bounds the sway of a flick, in degrees for each frame.
    float limit = 8;

    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<FirstPersonController> body;
    Ref<CharacterInput> input;
};

} // namespace gloomers::Ferrox
