#pragma once

#include "engine/animation/Ease.h"
#include "engine/scene/Component.h"

namespace gloomers {

class AudioSource;

/// A short escape scene between a Jumpscare win and its result screen.
class CutsceneController : public Component {
public:
    Ref<Transform> moveTarget; ///< What leaves.
    Ref<Transform> cutsceneCamera;
    Ref<AudioSource> audioSource; ///< The engine, on a hidden object of its own. Optional.
    Ease moveTargetEase = Ease::Linear;

    /// An override ends the match itself, through `Finish`.
    virtual Routine PlayCutscene();

protected:
    void SetEngineRunning(bool running);
    /// Brings the HUD back and ends the match as won.
    void Finish();
};

/// The vehicle drives off along z, against the forward direction of `moveTarget`.
class CutsceneMapD2 final : public CutsceneController {
public:
    Routine PlayCutscene() override;
};

/// The rotor craft spins up and lifts off.
class CutsceneMapD3 final : public CutsceneController {
public:
    Ref<Transform> wing;
    Ref<Transform> backWing;
    Ease wingTargetEase = Ease::Linear;

    Routine PlayCutscene() override;

    void OnUpdate() override;

private:
    float value1 = 0; ///< The rotors' angle, in degrees.
    bool doneTween = false;
};

} // namespace gloomers
