#pragma once

#include "engine/audio/AudioClip.h"
#include "match/objectives/InteractItem.h"

namespace gloomers {

/// An objective that is done by staying at it for a while after pressing the interact button.
class Waypoint : public InteractItem {
public:
    float currentProgress = 0;
    float finishProgress = 5; ///< Seconds.
    bool isInteracting = false;
    bool isTouchInteract = false; ///< Acts at the press, and has no progress.
    bool highlighted = false;

    // All optional.
    AudioClip clip; ///< Played when it is done.
    Ref<SceneObject> lever;
    Ref<SceneObject> vfx;       ///< Shown until it is done.
    Ref<SceneObject> vfxEnable; ///< Shown once it is done.
    Ref<SceneObject> Arrow;     ///< Shown by a hint.
    Ref<SceneObject> hudPivot;  ///< Shown by a hint.

    virtual void StartProgress();
    void UpdateProgress();
    void EndProgress();
    void FinishProgress();
    void ShowIndicator();

    void OnFixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

} // namespace gloomers
