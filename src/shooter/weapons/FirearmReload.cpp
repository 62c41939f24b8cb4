/*
 * Moves rounds from the stock to the magazine. Reload raises OnReload, which makes StartReload
 * show the notice and set the timer that ends in ApplyReload. A scripted reload gets its rounds
 * through ApplyReloadOnce instead.
 */
#include "shooter/weapons/Firearm.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "shooter/util/GameLink.h"
#include "shooter/weapons/WeaponEvents.h"

#include <algorithm>

namespace gloomers::Ferrox {
namespace {

// CancelReload finds the pending timer by this name.
const std::string ReloadTimer = "ApplyReload";

} // namespace

void Firearm::Reload() {
    if (!AmmoProfile || AmmoProfile->amount <= 0) {
        IsReloading = false;
        return;
    }
    Log::Info("<=================Reload");
    if (const auto model = GetComponentInChildren<WeaponEvents>())
        model->MagThrown = false;
    IsReloading = true;
    events.OnReload.Raise();
    if (!preset || preset->reloadMethod == ReloadType::Scripted)
        return;

    StopReloadSounds();
    if (reserve <= 0 && preset->reloadEmptyAudio)
        reloadEmptyAudio.Play(preset->reloadEmptyAudio);
    else if (preset->reloadAudio)
        reloadAudio.Play(preset->reloadAudio);
}

void Firearm::StartReload() {
    GameLink::ShowReloadNotice(true);
    Invoke(ReloadTimer, ReloadSeconds, [this] { ApplyReload(); });
}

void Firearm::ApplyReload() {
    // The timer also runs for a scripted reload, but then it only ends the reload and adds
    // nothing.
    if (AmmoProfile->amount > 0 && preset->reloadMethod == ReloadType::Default) {
        // With 12 of 30 rounds loaded and 10 in stock, min(10, 18) loads 10.
        const int rounds = std::min(AmmoProfile->amount, magazineCapacity - reserve);
        // Ammunition of this name is never used up.
        if (AmmoProfile->data->Name != AmmoProfileData::NoAmmoData)
            AmmoProfile->amount -= rounds;
        reserve += rounds;
    }
    GameLink::ShowReloadNotice(false);
    IsReloading = false;
}

void Firearm::ApplyReloadOnce(int amount) {
    if (AmmoProfile->amount <= 0) {
        IsReloading = false;
        return;
    }
    reserve += amount;
    AmmoProfile->amount = std::max(AmmoProfile->amount - amount, 0);
    StopReloadSounds();
    reloadAudio.PlayOneShot(preset->reloadAudio);
}

void Firearm::CancelReload() {
    // Does nothing unless a reload is running, so each shot and frame may call it.
    if (!std::exchange(IsReloading, false))
        return;
    CancelInvoke(ReloadTimer);
    StopReloadSounds();
    GameLink::ShowReloadNotice(false);
}

void Firearm::StopReloadSounds() {
    reloadAudio.Stop();
    reloadEmptyAudio.Stop();
}

} // namespace gloomers::Ferrox
