/*
 * Writes a gun's name and round counts into the HUD and runs its alerts. UpdateUI has to be called
 * repeatedly, because each call also advances the ammo fades and starts the timer that hides the
 * fire mode alert. That alert is shown by an event from the gun, and its alpha is what tells
 * UpdateUI that it is up.
 */
#include "shooter/hud/WeaponHUD.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "shooter/hud/Crosshair.h"
#include "shooter/hud/Fade.h"
#include "shooter/weapons/Firearm.h"

namespace gloomers::Ferrox {
namespace {

constexpr int LowAmmoPercent = 30;
constexpr float FireModeAlertSeconds = 1.5f;
const std::string FireModeTimer = "HideFireModeAlert";

} // namespace

void TextObject::FadeIn(std::string message, float speed) const {
    text->text = std::move(message);
    Fade(canvasGroup, 1, speed);
}

void TextObject::FadeIn(std::string message, Color color, float speed) const {
    text->color = color;
    FadeIn(std::move(message), speed);
}

void TextObject::FadeOut(float speed) const {
    Fade(canvasGroup, 0, speed);
}

void WeaponHUD::OnStart() {
    if (reloadAlert)
        reloadAlert->alpha = 0;
    // The target must be set before this runs, as it is used unchecked.
    target->events.OnFireModeChange.Add(this, [this] { ShowFireModeAlert(); });
    AmmoReserve->GetObject().SetActive(_ammoCount);
    if (defaultCrosshair)
        Crosshair = defaultCrosshair.Instantiate(&GetTransform()).GetComponent<Ferrox::Crosshair>();
}

void WeaponHUD::UpdateUI() {
    WeaponName->text = target->preset->Name;
    AmmoReserve->text = std::to_string(target->reserve);
    AmmoAmount->text = std::to_string(target->AmmoProfile->amount);
    UpdateAmmoAlerts();
    // A full alpha means the alert is showing. The IsInvoking test keeps later calls from queueing
    // more timers, so a second mode change while one runs does not extend the 1.5 seconds.
    if (fireModeAlert && fireModeAlert->alpha >= 1 && !IsInvoking(FireModeTimer))
        Invoke(FireModeTimer, FireModeAlertSeconds, [this] { HideFireModeAlert(); });
}

void WeaponHUD::UpdateAmmoAlerts() const {
    // The empty case comes first, since 0 would also pass the low test below.
    if (target->reserve <= 0) {
        // Multiplying both sides avoids integer division. With a capacity of 30 the limit is 900,
        // so 9 rounds give 900 and count as low, while 10 give 1000 and do not.
        if (_noAmmoAlert)
            ammoAlerts.FadeIn("NO AMMO", noAmmo, fadeSpeed);
    } else if (target->reserve * 100 <= LowAmmoPercent * target->magazineCapacity) {
        if (_lowAmmoAlert)
            ammoAlerts.FadeIn("LOW AMMO", lowAmmo, fadeSpeed);
        if (_reloadAlert && target->AmmoProfile->amount > 0)
            Fade(reloadAlert, 1, fadeSpeed);
    } else {
        ammoAlerts.FadeOut(fadeSpeed);
        Fade(reloadAlert, 0, fadeSpeed);
    }
}

void WeaponHUD::ShowFireModeAlert() const {
    if (!fireModeAlert)
        return;
    const bool automatic = target->CurrentFireMode() == Weapon::FireMode::Auto;
    // Set at once instead of faded, because UpdateUI looks for an alpha of at least 1.
    fireModeAlert->alpha = 1;
    fireModeAlert->GetComponentInChildren<Text>()->text = automatic ? "Fire Mode: Auto" : "Fire Mode: SemiAuto";
}

void WeaponHUD::HideFireModeAlert() const {
    if (fireModeAlert)
        fireModeAlert->alpha = 0;
}

void WeaponHUD::HideAmmoName() const {
    if (ammoName)
        ammoName->color.a = 0;
}

} // namespace gloomers::Ferrox
