#pragma once

#include "match/base/Singleton.h"

namespace gloomers {

/// The hints at the start of a match. Each is optional; it is noted as seen even when its object is missing.
class IngameTutorial : public Singleton<IngameTutorial> {
public:
    Ref<SceneObject> movementTut;
    Ref<SceneObject> shotTut;
    Ref<SceneObject> lessTut; ///< For the modes without a shooting lesson.
    Ref<SceneObject> levelTut;

    void ShowShotTutNoDelay();
    void ShowModeLessTut();
    /// The same hint for the gloomers' side, where it counts as the shoot hint.
    void ShowModeLessTutBot();
    void ShowLevelTut();
    void ShowMovementTut();
    /// Shows the shoot hint after a moment.
    Routine ShowShotTut();

    /// Ends the shoot hint or the mode-less one, and lets the clock run.
    void HideShotTut();
    /// Ends the level hint, and goes on to the shoot hint unless that has been seen.
    void HideLevelTut();
    /// Ends the level hint, and goes on to the mode-less hint unless that has been seen.
    void HideLevelTutLess();
};

} // namespace gloomers
