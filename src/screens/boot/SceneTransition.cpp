/*
 * Fires the screen animation's trigger, waits 1.1 seconds for it to play, then loads the scene by
 * index.
 */
#include "screens/boot/SceneTransition.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Scenes.h"

namespace gloomers {

Routine SceneTransition::LoadLevel(int levelIndex) {
    constexpr float AnimationSeconds = 1.1f;
    screenAnim->SetTrigger("Start");
    co_await Seconds{AnimationSeconds};
    Scenes::Current().Load(levelIndex);
}

} // namespace gloomers
