#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace gloomers {

class AudioSource;
class CharacterStats;
class ModelInstance;
class ParticleSystem;
class SpriteRenderer;

/// Shows what happens to a bot: it swells into being, flashes when it is hit, shimmers under armour, flares when it
/// shoots, hops down from a wall that it landed on, and goes up in a puff when it dies. Nothing depends on it.
class BotFeedback : public Component {
public:
    Ref<CharacterStats> stats;
    Ref<Transform> look; ///< Holds the body.
    // A bot has one of these two.
    Ref<SpriteRenderer> sprite;
    Ref<ModelInstance> model;

    // Humans only.
    Ref<Transform> muzzle; ///< Carries the two below, and is aimed at each victim.
    Ref<ParticleSystem> flare;
    Ref<ParticleSystem> tracer;
    Ref<AudioSource> shotSound;

    void ShowShot(CharacterStats& victim);

    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    void EaseDrop();

    Vec3 lastPosition{0.0f};
    Vec3 lag{0.0f}; ///< From the bot to where its body is drawn.
    float age = 0;  ///< Seconds of this life.
    float shownHealth = 0;
    float flash = 0; ///< 1 at a hit, and fading.
};

} // namespace gloomers
