#pragma once

#include "engine/scene/Component.h"

namespace gloomers {

class BaseBot;

/// Answers the events of a 3D gloomer's attack and death clips. It sits beside the animator.
class BotTriggerAnim : public Component {
public:
    Ref<BaseBot> baseBot;

    void AtkTriggerAnim();
    void DieTriggerAnim();

    void OnCreate() override;
};

} // namespace gloomers
