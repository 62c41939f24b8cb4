#pragma once

#include "engine/core/Event.h"
#include "shooter/inventory/AmmoProfile.h"
#include "shooter/weapons/Weapon.h"

namespace gloomers::Ferrox {

class ItemInput;

/// The grenade in the hand. Holding the throw input charges it; releasing it starts the animation, whose event throws.
class Throwable : public Weapon {
public:
    Ref<Transform> throwPoint;
    Template replacement;
    AmmoKind ammoProfile;
    /// Metres a second, uncharged and after a second of charging.
    float throwForceMin = 1;
    float throwForceMax = 10;
    /// Seconds of holding after which the throw starts by itself.
    float throwTime = 3;
    Event<> onTrigger; ///< In every frame of charging.
    Event<> onThrow;

    AmmoStock AmmoProfile;
    float throwHeat = 0; ///< Seconds charged.

    void Trigger();
    void Throw();

    void OnCreate() override { Setup(this); }
    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<ItemInput> throwableInput;
};

/// Sits beside a throwable's animator, and passes the clip event "Throw" on.
class ThrowableEvents : public Component {
public:
    Ref<Throwable> throwable;

    void Throw() { throwable->Throw(); }

    void OnStart() override;
};

} // namespace gloomers::Ferrox
