#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <vector>

namespace gloomers {

class BotStateMachine;
class CharacterController;

/// Swallows the gloomers around it, and drags and hurts the player, for `LifeSeconds` after it leaves its pool.
class BlackHoleProjectile : public Component {
public:
    static constexpr float LifeSeconds = 5.45f;

    float radius = 20;
    LayerMask layerMask = 0;

    void OnEnable() override;
    void OnFixedUpdate() override;
    void OnDisable() override;

private:
    void Pull(BotStateMachine& bot);
    void Drag(CharacterController& player);
    Routine Collapse();

    float playerDamageTime = 0; ///< Seconds until the drag hurts again.
    std::vector<Ref<BotStateMachine>> pulled;
};

} // namespace gloomers
