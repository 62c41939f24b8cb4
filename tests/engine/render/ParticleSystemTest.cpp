/*
 * Plays particle systems in a stepped world and checks their counts, that a parent starts its
 * child, and that a pooled one starts again.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "support/WorldFixture.h"

namespace gloomers {
namespace {

using RenderParticles = WorldFixture;

TEST_F(RenderParticles, PlayStartsTheSystemsBelowAndLeavesTheWorldsDiceAlone) {
    auto& parent = SceneObject::Create("Flash").AddComponent<ParticleSystem>();
    auto& child = parent.GetObject().CreateChild("Smoke").AddComponent<ParticleSystem>();
    parent.settings = {.burst = 50, .maxParticles = 20, .lifetime = {0.2f, 0.3f}};
    child.settings = {.rate = 10, .duration = 1, .lifetime = {2, 2}};
    // A copy, so its next value equals the world's at the end only if the particles drew nothing
    // from the world's generator.
    RandomGenerator dice = world->GetRandom();

    parent.Play();
    Step();
    EXPECT_EQ(parent.ParticleCount(), 20u);
    RunFor(1.5);
    EXPECT_FALSE(parent.IsPlaying());
    // A rate of 10 over a duration of 1 makes about 10, all still alive after 1.5 seconds because
    // they live for 2.
    EXPECT_NEAR(double(child.ParticleCount()), 10, 1);
    EXPECT_EQ(Random::Value(), dice.Value());
}

TEST_F(RenderParticles, APooledEffectStartsAfreshWhenShownAgain) {
    auto& system = SceneObject::Create("Hit").AddComponent<ParticleSystem>();
    system.settings.burst = 5;
    for (int use = 0; use < 2; ++use) {
        system.GetObject().SetActive(false);
        system.GetObject().SetActive(true);
        Step();
        EXPECT_EQ(system.ParticleCount(), 5u);
    }
}

} // namespace
} // namespace gloomers
