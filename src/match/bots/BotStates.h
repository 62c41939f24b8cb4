#pragma once

#include "match/bots/IState.h"

namespace gloomers {

class BotStateMachine;

/// Looks for a target and chases it, or patrols.
class MoveState final : public IState<BotStateMachine> {
public:
    void OnUpdateExecute(BotStateMachine& machine) override;
};

/// Stands and attacks for as long as the target is in reach.
class AtkState final : public IState<BotStateMachine> {
public:
    void OnEnter(BotStateMachine& machine) override;
    void OnUpdateExecute(BotStateMachine& machine) override;
    void OnExit(BotStateMachine& machine) override;
};

/// Plays a 3D gloomer's death clip, whose end returns it to the pool.
class DieState final : public IState<BotStateMachine> {
public:
    void OnEnter(BotStateMachine& machine) override;
};

/// Lasts while the agent crosses a jump link.
class JumpState final : public IState<BotStateMachine> {
public:
    void OnEnter(BotStateMachine& machine) override;
    void OnUpdateExecute(BotStateMachine& machine) override;
};

} // namespace gloomers
