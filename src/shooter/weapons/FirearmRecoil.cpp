/*
 * Works out how the gun kicks, how far its shots scatter and what the crosshair shows. ApplyRecoil
 * adds a kick for a shot, and UpdateRecoil lets it fade in each physics step while the model
 * follows it. UpdateSpray runs once per frame, and UpdateCrosshair then draws its result. The
 * spray patterns must have been taken from the preset before the spray is meaningful.
 */
#include "shooter/weapons/Firearm.h"

#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "shooter/hud/Crosshair.h"
#include "shooter/hud/WeaponHUD.h"
#include "shooter/player/CameraManager.h"
#include "shooter/player/CharacterManager.h"
#include "shooter/util/MathUtilities.h"
#include "shooter/weapons/FPSMotion.h"
#include "shooter/weapons/FirearmAttachmentsManager.h"

namespace gloomers::Ferrox {
namespace {

// Multiplied by the step length, this is the share of the kick lost in a step. A step of 0.02 s
// would take 0.7 of it, so a kick of 1 falls to 0.3 and then to 0.09.
constexpr float KickDecayRate = 35;
constexpr float SprayRate = 10;

} // namespace

// The gun works on its own copies. A missing pattern is replaced by a default one with a warning,
// so the gun still fires.
void Firearm::TakeSprayPatterns() {
    const auto take = [this](const std::optional<SprayPattern>& pattern, std::string_view what) {
        if (!pattern) {
            Log::Warning("{} doesn't have {} firearm will use an instance but it's recommended to use custom pattern",
                         preset->Name, what);
        }
        return pattern.value_or(SprayPattern{});
    };
    sprayPattern = take(preset->sprayPattern, "spray pattern");
    aimSprayPattern = take(preset->aimSprayPattern, "aim spray pattern");
}

void Firearm::ApplyRecoil() {
    using MathUtilities::RandomWithin;
    // A gun without player input uses the aimed values.
    const bool steadied = !inputManager || IsAiming();
    // The factor removes the roll: the default aimed turn {-1, 3, 3} becomes {-1, 3, 0}.
    const Vec3 turn = steadied ? preset->RecoilRotation_Aim * Vec3{1, 1, 0} : preset->RecoilRotation;
    const Vec3 shift = steadied ? preset->RecoilKickBack_Aim : preset->RecoilKickBack;
    const float visual = AttachmentFactor(&FirearmAttachmentsManager::visualRecoil);
    // Added to what is left of earlier kicks, so fast fire builds up. Attachments scale only the
    // static part here: with a factor of 0.5 the default x from the hip is -0.5 - 15 = -15.5.
    CurrentRecoilRotation +=
        preset->staticRecoilRotation * visual + Vec3{turn.x, RandomWithin(turn.y), RandomWithin(turn.z)};
    CurrentRecoilPosition += Vec3{RandomWithin(shift.x), RandomWithin(shift.y), shift.z} * visual;

    // The camera has an attachment factor of its own, separate from that of the visible model.
    if (characterManager && characterManager->cameraManager) {
        const float factor = AttachmentFactor(&FirearmAttachmentsManager::recoil);
        characterManager->cameraManager->ApplyRecoil(preset->verticalRecoil * factor, preset->horizontalRecoil * factor,
                                                     preset->cameraRecoil * factor, IsAiming());
    }
}

// Works in two stages: the kick fades towards zero, and the model moves towards the kick at its
// own roughness. The kick fades even when no model follows it, since otherwise it would grow with
// each shot.
void Firearm::UpdateRecoil() {
    constexpr float step = Time::FixedDelta;
    CurrentRecoilRotation = Math::Lerp(CurrentRecoilRotation, Vec3{0}, step * KickDecayRate);
    CurrentRecoilPosition = Math::Lerp(CurrentRecoilPosition, Vec3{0}, step * KickDecayRate);
    if (!preset->Use_Recoil || !RecoilTranform)
        return;
    RecoilTranform->SetLocalPosition(Math::Slerp(RecoilTranform->LocalPosition(),
                                                 defaultRecoilPosition + CurrentRecoilPosition,
                                                 preset->recoilPositionRoughness * step));
    // The blended angles are kept in a field, so they don't depend on how the transform would
    // express the rotation when read back.
    RecoilRotationOutput =
        Math::Slerp(RecoilRotationOutput, CurrentRecoilRotation, preset->recoilRotationRoughness * step);
    RecoilTranform->SetLocalEulerAngles(RecoilRotationOutput);
}

void Firearm::UpdateSpray() {
    const float hip = sprayPattern.GetAmount(*this) / 2;
    // The spray of a firing gun jumps to the hip value without a blend.
    if (IsFiring || !Motion) {
        currentSpray = hip;
        return;
    }
    // ADSAmount moves the target from the hip value at 0 to the aimed value at 1.
    const float wanted = Math::Lerp(hip, aimSprayPattern.GetAmount(*this), Motion->ADSAmount) *
                         AttachmentFactor(&FirearmAttachmentsManager::spread);
    currentSpray = Math::Lerp(currentSpray, wanted, Time::Delta() * SprayRate) / 2;
}

void Firearm::UpdateCrosshair() {
    const Ref<Crosshair> crosshair = HUD->Crosshair;
    if (!crosshair)
        return;
    crosshair->UpdateSize(currentSpray);
    // Aiming wins over sprinting. Otherwise a gun without an inventory or a motion leaves the
    // visibility as it was.
    if (IsAiming())
        crosshair->HideAll();
    else if (Inventory && Motion && IsHolderSprinting())
        crosshair->HideLines();
    else if (Inventory && Motion)
        crosshair->Show();
}

// Aim input alone is not enough: without a motion the hip pattern is used.
Vec3 Firearm::FireDirection(Vec3 direction) const {
    return (Motion && IsAiming() ? aimSprayPattern : sprayPattern).GetPattern(*this, direction);
}

} // namespace gloomers::Ferrox
