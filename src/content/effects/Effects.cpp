/*
 * Builds the looping speed lines and pickup glow, and registers the two pooled hit effects as
 * templates. The loops run until their object is disabled, whereas each template pairs a burst
 * with a ReturnWhenPlayed that ends it.
 */
#include "content/effects/Effects.h"

#include "content/effects/EffectParts.h"
#include "content/effects/ReturnWhenPlayed.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Template.h"
#include "match/base/ConstantString.h"
#include "match/driver/MatchPools.h"

namespace gloomers::Effects {

Ref<SceneObject> AddSpeedLines(Ref<SceneObject> parent) {
    // The streaks start 4 m ahead and fly back towards the camera. They cover between 10 * 0.2 = 2
    // m and 14 * 0.25 = 3.5 m, so they end 0.5 to 2 m in front of it. The ring shape keeps the
    // middle of the view clear.
    SceneObject& lines = parent->CreateChild("SpeedLines", {0, 0, 4});
    AddParticles(lines, "Streaks",
                 {.texture = Picture("streak"),
                  .alignment = ParticleAlignment::Velocity,
                  .stretch = 0.06f,
                  .rate = 70,
                  .loop = true,
                  .worldSpace = false,
                  .shape = EmitterShape::Ring,
                  .radius = 1.7f,
                  .lifetime = {0.2f, 0.25f},
                  .speed = {10, 14},
                  .size = {0.012f, 0.03f},
                  .colors = {Colors::White.WithAlpha(0), Colors::White.WithAlpha(0.6f), Colors::White.WithAlpha(0.4f)}},
                 Axis::Back);
    return lines;
}

Ref<SceneObject> AddPickupGlow(Ref<SceneObject> parent, Color color, float radius) {
    // Raised by 5 cm, because the ring would otherwise lie in the same plane as the ground.
    SceneObject& glow = parent->CreateChild("Glow", {0, 0.05f, 0});
    auto& ring = glow.AddComponent<MeshRenderer>();
    ring.SetMesh(Share(Shapes::Plane(Vec2(radius * 2.2f))));
    *ring.material = {.color = color, .mainTexture = Picture("ring"), .shading = Shading::Unlit, .blend = Blend::Alpha};

    auto& beam = glow.AddComponent<LineRenderer>();
    // Makes the points relative to the glow, so the beam moves with the pickup.
    beam.worldSpace = false;
    beam.points = {{0, 0, 0}, {0, radius * 4, 0}};
    beam.style = {radius * 1.9f, radius * 1.9f, color, color.WithAlpha(0), Picture("beam")};

    // These rise 1 to 2.4 m whatever the radius, unlike the beam, whose height is four times the
    // radius.
    AddParticles(glow, "Sparkles",
                 {.texture = Picture("sparkle"),
                  .rate = 3,
                  .loop = true,
                  .worldSpace = false,
                  .shape = EmitterShape::Ring,
                  .radius = radius * 0.8f,
                  .lifetime = {1, 1.5f},
                  .speed = {1, 1.6f},
                  .size = {0.2f, 0.35f},
                  .rotation = {0, 0},
                  .colors = {color, Colors::White, color.WithAlpha(0)}},
                 Axis::Up);
    return glow;
}

// The name given to ReturnWhenPlayed is that of the pool to return to, not of the template. Its
// default wait of 0.85 seconds just covers the longest particle of either effect, the body hit's
// 0.8 seconds.
void RegisterEffects() {
    Templates::Register("BulletHit", [](SceneObject& root) {
        root.AddComponent<ReturnWhenPlayed>(std::string(ConstantString::BAZOOKA_BULLETS));
        AddBulletHit(root);
    });
    Templates::Register(MatchPools::HitSplash, [](SceneObject& root) {
        root.AddComponent<ReturnWhenPlayed>(MatchPools::VFX);
        AddBodyHit(root);
    });
}

} // namespace gloomers::Effects
