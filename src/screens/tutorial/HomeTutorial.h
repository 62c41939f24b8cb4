#pragma once

#include "match/base/Singleton.h"

namespace gloomers {

enum class HomeTutorialType { map = 1, humanTutorial = 2, playTutorial = 3, playTutorial2 = 4, trophy = 5, shop = 6 };

/// The pointing hands of the home scene, one at a time. The screens decide when; this notes what has been seen.
class HomeTutorial : public Singleton<HomeTutorial> {
public:
    // Each hand is optional.
    Ref<SceneObject> mapTutorial;
    Ref<SceneObject> humanTutorial;
    Ref<SceneObject> playTutorial;
    Ref<SceneObject> playTutorial2;
    Ref<SceneObject> shopTutorial;
    Ref<SceneObject> trophyTutorial;

    void DisableAllTuts();
    /// Replaces the shown hand, and stores the progress record.
    void ShowTutorial(HomeTutorialType type);
    void ShowTutorial(int typeIndex) { ShowTutorial(static_cast<HomeTutorialType>(typeIndex)); }

private:
    void ActiveTutorial(HomeTutorialType type);
};

} // namespace gloomers
