#pragma once

#include "engine/scene/Component.h"

namespace gloomers {

/// Opens the offer popup when the player walks into it, once.
class Present : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace gloomers
