#pragma once

#include "match/weapons/ContactProjectile.h"

namespace gloomers {

/// A rocket or launcher grenade, which explodes where it hits, or a bomb, which bounces on for a moment first.
class BulletRocket final : public ContactProjectile {
public:
    float speed = 50;
    float rotationSpeed = 0;   ///< Degrees a second by which the nose sinks.
    float simulateGravity = 0; ///< Downward acceleration. A bomb falls by its rigid body instead.
    bool isBomb = false;
    bool setDamage = false; ///< The explosion deals `damage` instead of its own.
    int damage = 0;

    /// The shooter is the player when `isPlayer`, otherwise `chr`.
    void InitializeBullet(Ref<CharacterStats> chr, Vec3 direction, bool isPlayer);

    void OnUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void OnContact(Collider& collider, Vec3 point) override;
    void Explode(std::string_view explosionName, Vec3 position);
    Routine BurnFuse();
};

} // namespace gloomers
