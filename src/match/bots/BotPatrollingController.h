#pragma once

#include "engine/scene/Component.h"

namespace gloomers {

class BaseBot;
class MapPatrolling;

/// Sends a bot that has no target from one random point of its area to the next.
class BotPatrollingController : public Component {
public:
    Ref<MapPatrolling> CentrePoint;

    void Patrolling(BaseBot& bot);
};

} // namespace gloomers
