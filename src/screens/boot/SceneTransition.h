#pragma once

#include "match/base/Singleton.h"

namespace gloomers {

class Animator;

/// Switches scenes behind an animation.
class SceneTransition : public Singleton<SceneTransition> {
public:
    Ref<Animator> screenAnim; ///< Has the trigger "Start".

    void SceneTransitionLoad(int levelIndex) { StartRoutine(LoadLevel(levelIndex)); }

private:
    Routine LoadLevel(int levelIndex);
};

} // namespace gloomers
