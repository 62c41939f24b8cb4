#pragma once

#include "engine/scene/Component.h"

namespace gloomers {

/// The player's throwing arm. Each time its object is shown, it throws one bomb along the view.
class BombThrower : public Component {
public:
    Ref<Transform> bombPos;      ///< Where the bomb is let go.
    Ref<SceneObject> visualBomb; ///< The bomb in the hand.

    void OnEnable() override;

private:
    Routine Throw();
};

} // namespace gloomers
