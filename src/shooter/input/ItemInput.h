#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace gloomers::Ferrox {

class Controls;

/// Turns the "Firearm" and "Throwable" actions into flags for the item on its object.
class ItemInput : public Component {
public:
    /// Each press of "Aim" turns aiming on or off; otherwise it lasts while the button is held.
    bool toggleAim = true;

    bool aimInput = false;
    bool holdThrowInput = false;
    // These last for one frame.
    bool reloadInput = false;
    bool fireModeSwitchInput = false;
    bool sightModeSwitchInput = false;
    bool dropInput = false;
    /// The throw input has been released. Every update of this frame sees it, whatever their order.
    bool throwInput = false;

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override { throwInput = false; }

private:
    std::shared_ptr<Controls> controls;
};

} // namespace gloomers::Ferrox
