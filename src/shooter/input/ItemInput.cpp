/*
 * Gathers the actions of `Controls` into plain flags in two ways: callbacks registered in OnStart
 * change the aim and throw flags as events arrive, while OnUpdate polls the one-frame flags
 * afresh.
 */
#include "shooter/input/ItemInput.h"

#include "shooter/input/Controls.h"
#include "shooter/util/GameLink.h"

namespace gloomers::Ferrox {

void ItemInput::OnEnable() {
    aimInput = false;
    throwInput = false;
}

void ItemInput::OnStart() {
    controls = std::make_shared<Controls>();
    controls->Firearm.Enable();
    controls->Throwable.Enable();

    // With toggleAim, each press flips the flag, so two presses give true and then false. Without
    // it, `!toggleAim` is true, so a press sets the flag and the cancel clears it.
    controls->Firearm.Aim.performed.Add(this, [this](auto&&) {
        if (!GameLink::AreWeaponsHalted())
            aimInput = !toggleAim || !aimInput;
    });
    controls->Firearm.Aim.canceled.Add(this, [this](auto&&) {
        if (!toggleAim)
            aimInput = false;
    });
    controls->Throwable.Throw.performed.Add(this, [this](auto&&) { holdThrowInput = true; });
    controls->Throwable.Throw.canceled.Add(this, [this](auto&&) {
        holdThrowInput = false;
        throwInput = true;
    });
}

void ItemInput::OnUpdate() {
    reloadInput = controls->Firearm.Reload.WasPerformedThisFrame();
    fireModeSwitchInput = controls->Firearm.FireModeSwich.WasPerformedThisFrame();
    sightModeSwitchInput = controls->Firearm.SightModeSwitch.WasPerformedThisFrame();
    dropInput = controls->Firearm.Drop.WasPerformedThisFrame();
}

} // namespace gloomers::Ferrox
