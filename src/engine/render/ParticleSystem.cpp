/*
 * Keeps a vector of living particles, which Advance ages, moves and refills once a frame and
 * Submit turns into quads for each draw list it is given. Play, Stop, Emit and OnEnable change
 * just the emission state; new particles come from Advance alone, through Spawn. Spawn and Submit
 * both read `worldSpace`, and must agree on whether a stored position is in the world's space or
 * the emitter's.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/DrawList.h"
#include "engine/render/Geometry.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace gloomers {
namespace {

// As shares of the picture's height. A cloud that drifts into the camera shrinks away instead of blinding the player.
constexpr float ShrinksAbove = 0.5f;
constexpr float GoneAbove = 1.5f;

// Both are relative to the emitter until Spawn takes them into the world.
struct Launch {
    Vec3 position;
    Vec3 direction;
};

Launch DrawLaunch(const ParticleSettings& settings, RandomGenerator& random) {
    const Vec3 outward = random.OnUnitSphere();
    switch (settings.shape) {
    case EmitterShape::Sphere:
        // The cube root spreads births evenly through the volume; a plain share would crowd them
        // at the centre. A draw of 0.125 lands at half the radius, inside which lies an eighth of
        // the sphere.
        return {outward * (settings.radius * std::cbrt(random.Value())), outward};
    case EmitterShape::Shell:
        return {outward * settings.radius, outward};
    case EmitterShape::Cone: {
        // One point on the disc sets both the start and the tilt. With a `coneAngle` of 25, a
        // particle from the centre flies straight ahead, and one from halfway out leans by 12.5
        // degrees.
        const Vec2 onDisc = random.InsideUnitCircle();
        const float angle = glm::radians(settings.coneAngle) * glm::length(onDisc);
        return {Vec3(onDisc * settings.radius, 0), Vec3(Math::Normalized(onDisc) * std::sin(angle), std::cos(angle))};
    }
    case EmitterShape::Ring:
        return {Vec3(Math::Normalized(Vec2(outward)) * settings.radius, 0), Axis::Forward};
    case EmitterShape::Box:
        return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * settings.boxSize, Axis::Forward};
    }
    return {};
}

} // namespace

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>())
        system->Restart();
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) {
        // Stopping also drops a burst that is still waiting, so an Emit earlier in the same frame
        // lets nothing out.
        system->emitting = false;
        system->pendingBurst = 0;
    }
}

void ParticleSystem::Clear() {
    particles.clear();
    pendingBurst = 0;
}

// Adds to what is already waiting. The next Advance cuts the sum to the room left.
void ParticleSystem::Emit(int count) {
    pendingBurst += count;
}

void ParticleSystem::OnEnable() {
    Renderable::OnEnable();
    RenderScene& scene = RenderScene::Get();
    scene.particleSystems.push_back(this);
    // A fresh seed at every enabling, so that systems with the same settings do not look alike.
    random = RandomGenerator(++scene.particleSeed);
    if (settings.playOnEnable)
        Restart();
}

void ParticleSystem::OnDisable() {
    Renderable::OnDisable();
    std::erase(RenderScene::Get().particleSystems, this);
    emitting = false;
    Clear();
}

void ParticleSystem::Restart() {
    // Play also reaches disabled systems below it. They are not in the scene's list, so nothing
    // would advance them.
    if (!IsActiveAndEnabled())
        return;
    emitting = settings.rate > 0;
    // Set, not added: an OnEnable that restarts and a Play in the same frame give one burst, not
    // two.
    pendingBurst = settings.burst;
    elapsed = 0;
}

void ParticleSystem::Advance(float seconds) {
    if (!IsPlaying())
        return;
    // Exponential decay gives the same loss however the time is cut into frames. A drag of 2 over
    // half a second keeps about 0.37 of the speed.
    const float kept = std::exp(-settings.drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + settings.acceleration * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // The dead go before the room is counted, so their places can be filled in this same frame.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (emitting) {
        // Carries the fraction of a particle from frame to frame. A rate of 10 at 60 frames a
        // second owes a sixth each time, so one comes out about every sixth frame.
        owed += settings.rate * seconds;
        elapsed += seconds;
        emitting = settings.loop || elapsed < settings.duration;
    }
    const int due = Math::FloorToInt(owed);
    owed -= float(due);
    const int room = settings.maxParticles - static_cast<int>(particles.size());
    // What exceeds the room is dropped, not put off, since both counts are already used up. A
    // negative room, after `maxParticles` was lowered, spawns nothing.
    for (int i = std::min(std::exchange(pendingBurst, 0) + due, room); i > 0; --i)
        particles.push_back(Spawn());
}

ParticleSystem::Particle ParticleSystem::Spawn() {
    Launch launch = DrawLaunch(settings, random);
    if (settings.worldSpace)
        launch = {GetTransform().TransformPoint(launch.position), GetTransform().TransformDirection(launch.direction)};
    // Submit divides by the lifetime, hence its floor of a millisecond.
    return {.position = launch.position,
            .velocity = launch.direction * Draw(settings.speed),
            .age = 0,
            .lifetime = std::max(Draw(settings.lifetime), 1e-3f),
            .size = Draw(settings.size),
            .rotation = Draw(settings.rotation),
            .spin = Draw(settings.spin)};
}

float ParticleSystem::SizeAt(float life) const {
    // Growth is fastest at first, as in a puff of smoke.
    const float grown = Math::Lerp(1, settings.growth, life * (2 - life));
    // With a shrink of 0.25 the size starts to fall at life 0.75 and reaches zero at death. Zero
    // is kept out of the division.
    return settings.shrink > 0 ? grown * Math::SmoothStep(0, 1, (1 - life) / settings.shrink) : grown;
}

Color ParticleSystem::ColorAt(float life) const {
    const std::vector<Color>& colors = settings.colors;
    if (colors.empty())
        return Colors::White;
    // With three colours, a life of 0.75 gives 1.5: halfway from the second to the third. At the
    // very end the next index is held at the last colour.
    const float at = life * float(colors.size() - 1);
    const auto low = static_cast<std::size_t>(at);
    return Math::Lerp(colors[low], colors[std::min(low + 1, colors.size() - 1)], at - float(low));
}

void ParticleSystem::Submit(DrawList& list) {
    if (particles.empty())
        return;
    const View& view = list.GetView();
    const Mat4 toWorld = settings.worldSpace ? Mat4(1) : GetTransform().LocalToWorld();
    const float scale = Geometry::LargestScale(toWorld);
    const bool flat = settings.alignment == ParticleAlignment::Ground;
    const Vec3 right = flat ? Axis::Right : view.right;
    const Vec3 up = flat ? Axis::Forward : view.up;

    list.BeginQuads({.mainTexture = settings.texture, .blend = settings.blend}, GetTransform().Position());
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        float half = particle.size * scale * SizeAt(life) / 2;
        const Vec3 centre = Geometry::MovePoint(toWorld, particle.position);
        if (settings.alignment == ParticleAlignment::Velocity) {
            const Vec3 velocity = toWorld * Vec4(particle.velocity, 0);
            const Vec3 along = Geometry::UnitOr(velocity, right);
            // The speed adds to the length: at 10 metres a second a stretch of 0.05 adds half a
            // metre. Moving the centre by the same reach keeps the tail on the particle's
            // position.
            const Vec3 reach = along * half + velocity * (settings.stretch / 2);
            // Square to both the flight and the line of sight, so the streak shows its broad side.
            // Seen end on, the cross product vanishes and `up` stands in.
            const Vec3 across = Geometry::UnitOr(glm::cross(centre - view.position, along), up);
            list.AddQuad(centre + reach, reach, across * half, ColorAt(life));
        } else if (list.Sees(centre, half * 1.5f)) {
            // Full size up to half the picture's height, half of it at 1.0, nothing at 1.5.
            if (settings.worldSpace && !flat)
                half *= Math::InverseLerp(GoneAbove, ShrinksAbove, list.SizeOnScreen(centre, half));
            const Vec2 turn =
                Vec2(std::cos(glm::radians(particle.rotation)), std::sin(glm::radians(particle.rotation))) * half;
            list.AddQuad(centre, right * turn.x + up * turn.y, up * turn.x - right * turn.y, ColorAt(life));
        }
    }
}

} // namespace gloomers
