#pragma once

#include "engine/scene/Component.h"

namespace gloomers {

/// A trigger that hurts each human, player or bot, who steps into it.
class TriggerPlayer : public Component {
public:
    float damage = 10;

    void OnTriggerEnter(Collider& other) override;
};

} // namespace gloomers
