/*
 * Plays effects in a live world and judges them from outside, by pool state and by rendered
 * pictures. One test follows two pooled hits from spawning to their return. The other takes a
 * picture of the empty scene first, then builds one effect at a time on a throwaway stand and
 * compares a fresh picture with that first one.
 */
#include "content/effects/Effects.h"

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Quality.h"
#include "engine/scene/Pool.h"
#include "engine/scene/SceneObject.h"
#include "support/Pictures.h"
#include "support/WorldFixture.h"

namespace gloomers {
namespace {

using ContentEffects = WorldFixture;

TEST_F(ContentEffects, HitsReturnToTheirPoolsOnlyOnceTheyHavePlayed) {
    Effects::RegisterEffects();
    for (const auto& [poolName, name] : {std::pair{"Bullets", "BulletHit"}, std::pair{"VFX", "Hit_Vfx"}}) {
        Pool& pool = Pools::Create(poolName);
        pool.Add(Templates::Get(name));
        const Ref<SceneObject> hit = pool.Spawn(name);
        const auto plays = [&] {
            return std::ranges::any_of(hit->GetComponentsInChildren<ParticleSystem>(),
                                       [](const auto& system) { return system->IsPlaying(); });
        };
        ASSERT_TRUE(RunUntil([&] { return !plays(); }, 1));
        // Checked at the moment playing stops: the object must outlast its particles, and only the
        // next wait may see it go back.
        EXPECT_TRUE(pool.IsSpawned(*hit)) << name;
        EXPECT_TRUE(RunUntil([&] { return !pool.IsSpawned(*hit); }, 1)) << name;
    }
}

TEST_F(ContentEffects, EachOneShows) {
    using namespace Effects;
    const struct {
        const char* name;
        float distance;
        float seconds;
        std::function<void(SceneObject&)> add;
    } cases[] = {{"flash", 1, 0.03f, [](auto& at) { AddMuzzleFlash(at, MuzzleFlash::Heavy)->Play(); }},
                 {"tracer", 8, 0.02f, [](auto& at) { AddTracer(at)->Play(); }},
                 {"bolt", 4, 0.02f, AddLaserBolt},
                 {"rocket", 3, 0.3f, AddRocketTrail},
                 {"bullet-hit", 3, 0.06f, AddBulletHit},
                 {"body-hit", 5, 0.12f, AddBodyHit},
                 {"laser-hit", 3, 0.1f, AddLaserHit},
                 {"death", 7, 0.2f, AddDeathPuff},
                 {"confetti", 8, 0.5f, AddConfetti},
                 {"explosion", 14, 0.3f, [](auto& at) { AddExplosion(at); }},
                 {"black-hole", 16, 1, [](auto& at) { AddBlackHole(at); }},
                 {"pickup", 6, 1, [](auto& at) { AddPickupGlow(at, Colors::Yellow); }}};
    Quality::Get().SetLevel(0);
    auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.backgroundColor = Color::Hex(0x6FA0C8);
    const Bitmap empty = Pictures::Take();

    for (const auto& effect : cases) {
        // The offset grows with the case's distance, so big effects are seen from farther off at
        // the same angle: the explosion's 14 puts the camera at (12.6, 4.2, -4.2), looking at a
        // height of 1.4.
        camera.GetTransform().SetPosition(Vec3(0.9f, 0.3f, -0.3f) * effect.distance);
        camera.GetTransform().LookAt({0, effect.distance * 0.1f, 0});
        SceneObject& stand = SceneObject::Create("Stand");
        effect.add(stand);
        RunFor(effect.seconds);
        EXPECT_GT(Pictures::CountDifferences(empty, Pictures::Save(std::string("effect-") + effect.name)), 300)
            << effect.name;
        // Removed at once, since a stand that lingered would count as a difference in the next
        // picture and hide an effect that draws nothing.
        DestroyImmediate(stand);
    }
}

} // namespace
} // namespace gloomers
