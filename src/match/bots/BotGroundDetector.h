#pragma once

#include "engine/scene/Component.h"

namespace gloomers {

class BotStateMachine;

/// A small trigger at a bot's feet that ends its flight.
class BotGroundDetector : public Component {
public:
    Ref<BotStateMachine> botStateMachine;

    void OnTriggerEnter(Collider& other) override;
    /// A bot may already lie on the ground when it is allowed to land.
    void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }
};

} // namespace gloomers
