#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "match/bots/IState.h"

#include <memory>
#include <string>

namespace gloomers {

class Animator;
class BaseBot;
class BoxCollider;

/// Runs a bot's states, and hands its body from the navigation agent to physics and back when it jumps, falls or is
/// pulled by a black hole.
class BotStateMachine : public Component {
public:
    using State = IState<BotStateMachine>;

    Ref<BaseBot> baseBot;
    Ref<Animator> animator;
    Ref<BoxCollider> phyBoxCollider; ///< Solid; enabled only while physics moves the bot.
    Ref<SceneObject> groundDetector; ///< Carries the `BotGroundDetector`.
    LayerMask groundLayerMask = 0;
    bool Jumpable = false; ///< May leap at a target that flies above it.

    void ChangeState(std::shared_ptr<State> state);
    /// Sets the animator trigger `name`, prefixed for the gun in hand, unless it was the last one set.
    void AnimConditionChange(BaseBot& bot, const std::string& name);
    const std::string& AnimName() const { return animName; }

    void SetFallingMode();
    /// Call every physics step while the pull lasts.
    void SuckByBlackHole(Vec3 pivot);
    /// Lets the bot fall, land and walk on.
    void BlackHoleRelease();
    /// Lands the bot, once a jump or fall has lasted long enough.
    void GroundDetected();
    /// The same by a short ray below the bot.
    void GroundDetection();
    /// Whether the agent drives.
    bool IsGround() const { return isGround; }

    void OnEnable() override;
    void OnUpdate() override;

private:
    void PerformJump();
    /// Puts a bot back on the mesh that has missed the level, or rests on an edge with its detector in the air.
    void EndHopelessFlight();
    void HandToPhysics();
    void HandToAgent();
    Routine ArmLanding();

    std::shared_ptr<State> currentState;
    std::string animName;
    bool isGround = true;
    bool startGroundDetecting = false;
    bool GettingSuck = false;
};

} // namespace gloomers
