#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace gloomers {

class Image;

/// The jump and jetpack button, with its ring of energy. The player's body reads it in every frame.
class JetPackBtn : public Component, public PressHandler {
public:
    /// Seconds of energy that fill the ring. The two maze modes have their own.
    float totalTime = 10;
    Ref<Image> circleFill;

    bool IsHolding = false;
    /// The energy is used up: a press is a plain jump.
    bool NoTime = true;
    /// Seconds of energy left.
    float StartTime = 0;

    void OnStart() override;
    void OnDisable() override { IsHolding = false; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { IsHolding = false; }

private:
    Routine DrainEnergy();

    RoutineId draining = RoutineId::None;
};

} // namespace gloomers
