#include "screens/boot/SceneTransition.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Scenes.h"

namespace gloomers {

Routine SceneTransition::LoadLevel(int levelIndex) {
    constexpr float kAnimationSeconds = 1.1f;
    screenAnim->SetTrigger("Start");
    co_await Seconds{kAnimationSeconds};
    Scenes::Current().Load(levelIndex);
}

} // namespace gloomers
