#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace gloomers {

/// Keeps a pointing hand on the first of its targets that a finger could reach, and hides it while there is none.
class TutorialHand : public Component {
public:
    /// A function, because cards are built after the scene.
    std::function<std::vector<Ref<SceneObject>>()> targets;
    Ref<SceneObject> hand; ///< A child, with the fingertip at this object's position.

    void OnEnable() override;
    void OnLateUpdate() override;
};

} // namespace gloomers
