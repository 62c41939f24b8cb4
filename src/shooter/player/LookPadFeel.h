#pragma once

#include "engine/scene/Component.h"

namespace gloomers::Ferrox {

class CharacterInput;
class CharacterManager;
class FirstPersonController;

/// Sits beside the body. It sets the look speed so that a swipe turns the view as far at any resolution, and less far
/// through a sight; and it passes the turn on to the look input, so that the weapon sways under a finger too.
class LookPadFeel : public Component {
public:
    /// The turn for a finger's way across the screen's height.
    float degreesPerScreen = 150;
    /// Bounds the sway of a flick, in degrees for each frame.
    float swayLimit = 8;

    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<FirstPersonController> body;
    Ref<CharacterManager> hub;
    Ref<CharacterInput> input;
};

} // namespace gloomers::Ferrox
