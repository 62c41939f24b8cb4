#pragma once

#include "engine/scene/Component.h"

namespace gloomers {

class AudioSource;

/// A pooled explosion. Its kills are the player's, whoever set it off.
class ExplosionEffect : public Component {
public:
    static constexpr float Radius = 20;

    float Dmg = 0; ///< To each monster collider in reach. A change lasts for one explosion.
    bool damagePlayer = false;
    Ref<AudioSource> audioSource; ///< Optional.

    void InitilizeExplosion();
    void ExplosionEnd();

    void OnCreate() override { ownDamage = Dmg; }
    void OnDisable() override;

private:
    float ownDamage = 0;
};

} // namespace gloomers
