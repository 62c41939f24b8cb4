#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gloomers::Ferrox {

class Actor;

/// Shows the killer when the player has died. Its object has a camera and an audio listener, which start off.
class DeathCamera : public Component {
public:
    /// How far from the killer it may stand, before the offset.
    float lookDistance = 5;
    Vec3 lookOffset{0};

    /// Does nothing without a killer.
    void Enable(Ref<Actor> killer) const;
    void Disable() const { SetWatching(false); }

    void OnCreate() override { Disable(); }

private:
    void SetWatching(bool watching) const;
};

} // namespace gloomers::Ferrox
