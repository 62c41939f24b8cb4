/*
 * Charges and throws grenades. OnUpdate gathers throwHeat while the input is held, then merely
 * starts the throwing animation; the grenade leaves the hand when the clip event reaches Throw by
 * way of ThrowableEvents. Throw takes one from the stock, turns the heat into force and spawns the
 * grenade from a pool.
 */
#include "shooter/weapons/Throwable.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "match/base/CacheComponent.h"
#include "match/base/ConstantString.h"
#include "match/driver/MatchPools.h"
#include "match/weapons/GrenadeControl.h"
#include "shooter/input/ItemInput.h"
#include "shooter/inventory/Inventory.h"
#include "shooter/player/CharacterManager.h"
#include "shooter/util/ExtensionMethods.h"

namespace gloomers::Ferrox {
namespace {

constexpr int FallbackGrenades = 5;
/// The upward share of a throw.
constexpr float Loft = 0.1f;

} // namespace

void Throwable::OnStart() {
    characterManager = GetComponentInParent<CharacterManager>();
    throwableInput = GetComponent<ItemInput>();
    AmmoProfile = Inventory ? Inventory->FindAmmunition(ammoProfile) : nullptr;
    // Without an inventory, or a matching entry in it, the throwable draws on a fallback stock of
    // five.
    if (!AmmoProfile) {
        AmmoProfile = Ferrox::AmmoProfile::Fallback(FallbackGrenades);
        Log::Warning("Can't find ammo profile in the inventory. Throwable will use clone profile version.");
    }
}

void Throwable::OnUpdate() {
    if (throwableInput->holdThrowInput) {
        Trigger();
        throwHeat += Time::Delta();
    }
    // A long hold needs no release. Once throwHeat has reached throwTime, the trigger is set again
    // in each frame until a throw takes the heat back to zero.
    if (Animator && (throwableInput->throwInput || throwHeat >= throwTime)) {
        Animator->ResetTrigger("Trigger"); // Left over from the charging, it would wind the arm up again afterwards.
        Animator->SetTrigger("Throw");
    }
}

void Throwable::Trigger() {
    onTrigger.Raise();
    if (Animator)
        Animator->SetTrigger("Trigger");
}

void Throwable::Throw() {
    // Raised before the stock is checked, so listeners also hear of a throw with nothing left.
    onThrow.Raise();
    if (AmmoProfile->amount <= 0)
        return;
    --AmmoProfile->amount;

    // Half a second of charge gives 1 + 0.5 * 9 = 5.5 with the default forces. The exchange
    // empties the heat, so the next throw charges from zero.
    const float force = Math::Lerp(throwForceMin, throwForceMax, std::exchange(throwHeat, 0.0f));
    const float spin = Random::Range(0.5f, 1.0f);
    const Vec3 forward = GetTransform().Forward();
    const Vec3 up = GetTransform().Up();
    if (const auto grenade = MatchPools::Spawn(ConstantString::BAZOOKA_BULLETS, ConstantString::GRENADE,
                                               throwPoint->Position(), throwPoint->Rotation())) {
        CacheComponent<GrenadeControl>::GetComponent(*grenade)->InitializeGrenade(
            nullptr, force * (forward + Loft * up), force * (forward + spin * up), true);
    }
}

void ThrowableEvents::OnStart() {
    throwable = SearchFor<Throwable>(*this);
    if (const auto animator = GetComponent<Animator>()) {
        animator->clipEvent.Add(this, [this](const std::string& name) {
            // Other events of the same animator are ignored.
            if (name == "Throw")
                Throw();
        });
    }
}

} // namespace gloomers::Ferrox
