/*
 * Builds what a shot shows along its way: muzzle flash, tracer, laser bolt, rocket trail, and the
 * hits of lasers and bullets. Flash and tracer go through Aimed, so they stay silent until the
 * caller plays the returned system, while the hits start when their object is enabled. The bolt
 * and the trails last as long as their object is enabled. Flying parts assume that +z is the
 * direction of flight.
 */
#include "content/effects/EffectParts.h"
#include "content/effects/Effects.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace gloomers::Effects {
namespace {

constexpr Color LaserBlue = Color::Hex(0x35E4FF);
constexpr Color VoidPurple = Color::Hex(0xC45CFF);
constexpr Color Ember = Color::Hex(0xFFB52E);
constexpr float FlashSeconds = 0.06f;

// One row of LookOf's table. `size` also scales the speed and size of the sparks and the reach of
// the smoke, so a bigger flash grows as a whole.
struct FlashLook {
    std::string_view picture;
    Color tint;
    Color sparks;
    /// In metres.
    float size;
    int smokePuffs;
};

FlashLook LookOf(MuzzleFlash kind) {
    switch (kind) {
    case MuzzleFlash::Small:
        return {"flash", Colors::White, Ember, 0.17f, 1};
    case MuzzleFlash::Rifle:
        return {"flash", Colors::White, Ember, 0.27f, 1};
    case MuzzleFlash::Heavy:
        return {"flash", Colors::White, Ember, 0.4f, 3};
    case MuzzleFlash::Suppressed:
        return {"puff", Colors::White.WithAlpha(0.5f), Colors::White, 0.08f, 1};
    case MuzzleFlash::Launcher:
        return {"flash", Colors::White, Ember, 0.5f, 6};
    case MuzzleFlash::Laser:
        return {"sparkle", LaserBlue, LaserBlue, 0.32f, 0};
    case MuzzleFlash::Void:
        return {"swirl", Colors::White, VoidPurple, 0.45f, 0};
    }
    // Reached only by a value outside the enum; a new kind needs its own case, since this look has
    // no picture and zero size.
    return {};
}

/// Makes settings wait for Play, and send their particles forward within `angle` degrees.
ParticleSettings Aimed(ParticleSettings settings, float angle) {
    settings.playOnEnable = false;
    settings.shape = EmitterShape::Cone;
    settings.coneAngle = angle;
    return settings;
}

} // namespace

Ref<ParticleSystem> AddMuzzleFlash(Ref<SceneObject> parent, MuzzleFlash kind) {
    const FlashLook look = LookOf(kind);
    ParticleSystem& flash =
        AddParticles(*parent, "MuzzleFlash", Aimed(Pop(look.picture, look.tint, look.size, 1.3f, FlashSeconds), 0));

    // Sparks and smoke hang below the flash because the caller gets only that system, and Aimed
    // keeps them from starting by themselves. For a rifle, 0.27 * 22 gives a top speed of 5.94
    // m/s.
    ParticleSettings sparks = Aimed(Sparks(look.sparks, 4, look.size * 22, look.size * 0.07f), 28);
    // Far shorter than the 0.18 to 0.4 seconds of the preset: a rifle's sparks get at most about
    // 0.7 m from the muzzle.
    sparks.lifetime = {0.05f, 0.12f};
    // Keeps the sparks with the gun as it moves, as Pop already does for the flash.
    sparks.worldSpace = false;
    AddParticles(flash.GetObject(), "Sparks", sparks);

    // The laser and void looks ask for no puffs, and so get no smoke object at all.
    if (look.smokePuffs > 0) {
        const Color smoke = Colors::White.WithAlpha(0.4f);
        ParticleSettings puffs =
            Aimed(Puffs({smoke, smoke.WithAlpha(0)}, look.smokePuffs, look.size * 0.7f, 0.35f), 35);
        puffs.worldSpace = false;
        AddParticles(flash.GetObject(), "Smoke", puffs);
    }
    return flash;
}

// One streak per Play. Both ends of each range are equal, so every shot looks alike: 130 m/s for
// 0.22 seconds reaches 28.6 m, and the cone of 0.3 degrees moves its end aside by about 0.15 m at
// most.
Ref<ParticleSystem> AddTracer(Ref<SceneObject> parent, Color color) {
    return AddParticles(*parent, "Tracer",
                        Aimed({.texture = Picture("streak"),
                               .alignment = ParticleAlignment::Velocity,
                               .stretch = 0.03f,
                               .burst = 1,
                               .lifetime = {0.22f, 0.22f},
                               .speed = {130, 130},
                               .size = {0.07f, 0.07f},
                               .growth = 3,
                               .colors = Fading(color)},
                              0.3f));
}

// Tapers to zero width and zero alpha, so the tail has no visible end.
Ref<TrailRenderer> AddTrail(Ref<SceneObject> parent, Color color, float width) {
    auto& trail = parent->CreateChild("Trail").AddComponent<TrailRenderer>();
    trail.style = {.startWidth = width, .endWidth = 0, .startColor = color, .endColor = color.WithAlpha(0)};
    return trail;
}

Ref<SceneObject> AddLaserBolt(Ref<SceneObject> parent) {
    SceneObject& bolt = parent->CreateChild("LaserBolt");
    // Two beams share one path, a wide blue one and a narrow white core. With a length of 2.2 each
    // runs from 2.2 m behind the origin to 0.3 m ahead, and local points let them fly with the
    // bolt.
    const auto addBeam = [&](Color color, float width, float length) {
        auto& beam = bolt.AddComponent<LineRenderer>();
        beam.worldSpace = false;
        beam.points = {{0, 0, -length}, {0, 0, 0.3f}};
        beam.style = {width, width, color, color, Picture("streak")};
    };
    addBeam(LaserBlue, 0.22f, 2.2f);
    addBeam(Colors::White, 0.09f, 2.2f);
    auto& head = bolt.AddComponent<SpriteRenderer>();
    head.sprite = Sprite(Picture("glow"));
    head.color = LaserBlue;
    head.size = Vec2(0.7f);
    head.facing = Facing::Camera;
    return bolt;
}

Ref<SceneObject> AddRocketTrail(Ref<SceneObject> parent) {
    // Sits 0.45 m behind the parent's origin, because the rocket flies along +z.
    SceneObject& trail = parent->CreateChild("RocketTrail", {0, 0, -0.45f});
    const Color smoke = Color::Hex(0xF2F2F7, 0.8f);
    AddParticles(trail, "Smoke",
                 {.texture = Picture("puff"),
                  .rate = 50,
                  .loop = true,
                  .radius = 0.08f,
                  .lifetime = {0.45f, 0.7f},
                  .speed = {0.1f, 0.6f},
                  .size = {0.16f, 0.24f},
                  .growth = 3,
                  .spin = {-90, 90},
                  .colors = {Ember, smoke, smoke, smoke.WithAlpha(0.5f), smoke.WithAlpha(0)}});
    // Pop alone would show one flash and stop. At 30 a second, each living 0.08 seconds, two or
    // three flames overlap and leave no gap.
    ParticleSettings flame = Pop("flash", Colors::White, 0.6f, 0.6f, 0.08f);
    flame.rate = 30;
    flame.loop = true;
    AddParticles(trail, "Flame", flame);
    return trail;
}

Ref<SceneObject> AddLaserHit(Ref<SceneObject> parent) {
    SceneObject& hit = parent->CreateChild("LaserHit");
    AddParticles(hit, "Ring", Pop("ring", LaserBlue, 0.3f, 4, 0.25f));
    AddParticles(hit, "Sparks", Sparks(LaserBlue, 8, 8, 0.07f));
    return hit;
}

Ref<SceneObject> AddBulletHit(Ref<SceneObject> parent) {
    // The lift goes on this child, so the parent's own position stays free for whoever places the
    // hit.
    SceneObject& hit = parent->CreateChild("Impact");
    // The hit faces the shooter, so this lifts the pictures off the wall that would cut them.
    hit.GetTransform().SetLocalPosition({0, 0, 0.2f});
    AddParticles(hit, "Dust", Puffs(Fading(Color::Hex(0xF4EEE2, 0.7f)), 3, 0.45f, 0.45f));
    AddParticles(hit, "Flash", Pop("flash", Colors::White, 0.35f, 1.6f, 0.09f));
    AddParticles(hit, "Sparks", Sparks(Ember, 6, 7, 0.05f));
    return hit;
}

} // namespace gloomers::Effects
