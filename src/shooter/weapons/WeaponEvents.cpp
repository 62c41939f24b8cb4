/*
 * Lets animation clips drive the gun at the right moment. OnStart finds the gun and subscribes to
 * the animator; OnClipEvent then splits each event's text into a name and a number and calls the
 * matching operation, ignoring names it does not know.
 */
#include "shooter/weapons/WeaponEvents.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "shooter/player/CameraManager.h"
#include "shooter/player/CharacterManager.h"
#include "shooter/weapons/Firearm.h"

#include <sstream>

namespace gloomers::Ferrox {

void WeaponEvents::OnStart() {
    // A gun above this object is preferred to one below it.
    weapon = GetComponentInParent<Firearm>();
    if (!weapon)
        weapon = GetComponentInChildren<Firearm>();
    if (const auto animator = GetComponent<Animator>())
        animator->clipEvent.Add(this, &WeaponEvents::OnClipEvent);
}

void WeaponEvents::OnClipEvent(const std::string& text) {
    std::istringstream words(text);
    std::string name;
    float argument = 0;
    // A missing or unreadable number leaves 0 in the argument, which would make a shake vanish. So
    // "ShakeCameras" alone means 1, while "Reload 5" means 5.
    if (!(words >> name >> argument))
        argument = 1;

    if (name == "ShakeCameras")
        ShakeCameras(argument);
    else if (name == "ThrowShell")
        ThrowShell();
    else if (name == "ThrowMag")
        ThrowMag();
    else if (name == "Reload")
        Reload(Math::TruncateToInt(argument));
    else if (name == "ResetReload" || name == "ResetStates")
        weapon->ResetReload();
}

void WeaponEvents::ShakeCameras(float multiplier) const {
    // A gun without a holder, or a holder without cameras, shakes nothing.
    if (const auto holder = weapon->characterManager; holder && holder->cameraManager)
        holder->cameraManager->ShakeCameras(cameraShakeMultipler * multiplier, cameraShakeRoughness,
                                            cameraShakeFadeOutTime);
}

void WeaponEvents::ThrowShell() const {
    weapon->ThrowCasing();
}

void WeaponEvents::ThrowMag() {
    // The exchange comes last, so the flag is set only when a magazine is really dropped. While it
    // stays set, further events drop none.
    if (Mag && magThrowPoint && !std::exchange(MagThrown, true))
        Mag.Instantiate(magThrowPoint->Position(), magThrowPoint->Rotation());
}

void WeaponEvents::Reload(int amount) const {
    weapon->ApplyReloadOnce(amount);
}

} // namespace gloomers::Ferrox
