#pragma once

#include "shooter/util/SceneInstance.h"

namespace gloomers::Ferrox {

/// Rumbles the gamepad. Motor strengths run from 0 to 1.
class GamepadManager : public SceneInstance<GamepadManager> {
public:
    void Vibrate(float right, float left) { BeginVibration(right, left, 0.1f); }
    /// For `duration` game seconds.
    void BeginVibration(float rightMotorFrequency, float leftMotorFrequency, float duration);
    static void EndVibration();

    /// Or the motors would run on into the next scene.
    void OnDestroy() override;
};

} // namespace gloomers::Ferrox
