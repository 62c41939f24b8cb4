#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <memory>

namespace gloomers {
class Camera;
} // namespace gloomers

namespace gloomers::Ferrox {

class CharacterManager;
class Controls;

/// Reads the "Player" actions of keyboard, mouse and gamepad into plain values. On a phone they stay at rest.
class CharacterInput : public Component {
public:
    // Others only read these.
    Vec2 moveInput{0};
    Vec2 rawLookInput{0};
    Vec2 lookInput{0}; ///< In degrees.
    bool sprintInput = false;
    bool tacticalSprintInput = false;
    bool jumpInput = false; ///< For the one frame of the press.
    bool crouchInput = false;
    bool leanRightInput = false;
    bool leanLeftInput = false;

    /// Becomes part of the next `lookInput`.
    void AddLookValue(Vec2 value) { addedLookValue += value; }

    void OnStart() override;
    void OnUpdate() override;

private:
    void UpdateSprint();
    void UpdateLook(bool paused);

    std::shared_ptr<Controls> controls;
    Ref<CharacterManager> characterManager;
    Ref<Camera> mainCamera;
    Vec2 addedLookValue{0};
    bool rawSprintInput = false;
    bool rawTacticalSprintInput = false;
    float lastSprintClickTime = 0;
};

} // namespace gloomers::Ferrox
