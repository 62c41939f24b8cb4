#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gloomers {

class NavAgent;
class RigidBody;

/// Brings an agent to a target that it cannot walk to: it walks as near as it can, and leaps the gap in an arc.
class AgentJumpToTarget : public Component {
public:
    Ref<NavAgent> agent;
    Ref<RigidBody> rigidBody;
    Ref<Transform> Target;
    float ReachedStartPointDistance = 0.5f;
    float MaxJumpableDistance = 80;
    float JumpTime = 0.6f;     ///< Seconds.
    float AddToJumpHeight = 0; ///< Above the agent's own height.

    void OnEnable() override;
    void OnUpdate() override;

private:
    void Jump(Vec3 end);

    Vec3 jumpStart{0};
    bool walkingToStart = false;
};

} // namespace gloomers
