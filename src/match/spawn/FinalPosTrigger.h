#pragma once

#include "engine/scene/Component.h"

namespace gloomers {

/// The way out of a maze. The player wins there; a human bot leaves the match.
class FinalPosTrigger : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace gloomers
