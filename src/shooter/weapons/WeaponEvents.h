#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <string>

namespace gloomers::Ferrox {

class Firearm;

/// Sits beside a gun's animator, and turns its clip events into calls. An event is the name of an operation below, or
/// "ResetReload" or "ResetStates", and may be followed by a blank and a number for its argument.
class WeaponEvents : public Component {
public:
    Ref<Firearm> weapon;
    float cameraShakeMultipler = 0.5f;
    float cameraShakeRoughness = 5;
    float cameraShakeFadeOutTime = 0.2f;
    Ref<Transform> magThrowPoint;
    Template Mag;
    bool MagThrown = false;

    void ShakeCameras(float multiplier) const;
    void ThrowShell() const;
    /// Once in each reload.
    void ThrowMag();
    void Reload(int amount) const;

    void OnStart() override;

private:
    void OnClipEvent(const std::string& text);
};

} // namespace gloomers::Ferrox
