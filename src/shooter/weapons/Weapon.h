#pragma once

#include "shooter/inventory/Item.h"

#include <vector>

namespace gloomers::Ferrox {

class FPSMotion;
class Projectile;
class Throwable;

/// The base of guns, throwables and melee weapons.
class Weapon : public Item {
public:
    enum class FireMode { Auto, SemiAuto, Selective };
    /// The value is the unit's length in seconds.
    enum class FireRateUnit { RoundPerMinute = 60, RoundPerSecond = 1 };
    /// A gas-powered gun throws a casing with each shot; a manual one when its animation says so.
    enum class RechargingType { GasPowerd, Manual };
    /// A scripted reload is counted in by its animation.
    enum class ReloadType { Default, Scripted };

    Ref<FPSMotion> Motion;
    /// Those that it has fired and that still fly.
    std::vector<Ref<Projectile>> Projectiles;

    /// Makes this item stand for a throwable. Without one it logs an error.
    void Setup(const Ref<Throwable>& throwable);

protected:
    void FindCompanions() override;
};

} // namespace gloomers::Ferrox
