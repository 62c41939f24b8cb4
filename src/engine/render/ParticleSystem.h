#pragma once

#include "engine/core/Color.h"
#include "engine/core/RandomGenerator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderable.h"

#include <vector>

namespace gloomers {

/// Each particle draws its own value from between the two.
struct Spread {
    float min = 0;
    float max = 0;
};

enum class EmitterShape {
    Sphere, ///< From inside the radius, outwards.
    Shell,  ///< From the sphere's surface, outwards; a negative speed draws inwards.
    Cone,   ///< From a disc of the radius, within `coneAngle` of the forward axis.
    Ring,   ///< From a circle around the forward axis, along that axis.
    Box     ///< From inside `boxSize`, along the forward axis.
};

enum class ParticleAlignment {
    Camera,   ///< Parallel to the screen.
    Velocity, ///< Stretched along the direction of flight.
    Ground    ///< Lying flat.
};

struct ParticleSettings {
    Texture texture;
    Blend blend = Blend::Alpha;
    ParticleAlignment alignment = ParticleAlignment::Camera;
    /// For ParticleAlignment::Velocity: the seconds of flight that a particle's length covers.
    float stretch = 0.05f;

    /// Particles let out at once by each Play, and then for each second of `duration`.
    int burst = 0;
    float rate = 0;
    float duration = 1;
    bool loop = false;
    bool playOnEnable = true;
    int maxParticles = 200;
    /// Particles stay behind when the emitter moves; otherwise they move with it.
    bool worldSpace = true;

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    float coneAngle = 25;
    Vec3 boxSize{1};

    Spread lifetime{1, 1};
    Spread speed{0, 0};
    /// Width in metres at birth, and the factor that it has grown by at death.
    Spread size{0.3f, 0.3f};
    float growth = 1;
    /// The last share of its life, in which a particle shrinks to nothing: how a cutout fades.
    float shrink = 0;
    /// Degrees at birth, and for each second.
    Spread rotation{0, 360};
    Spread spin{0, 0};
    Vec3 acceleration{0};
    /// The share of its speed that a particle loses in a second, as a rate.
    float drag = 0;
    /// Spaced evenly over a particle's life.
    std::vector<Color> colors{Color{1, 1, 1, 1}, Color{1, 1, 1, 0}};
};

/// Emits, moves and draws flat particles in game time. It draws on random numbers of its own, so that looks never
/// change how a match goes.
class ParticleSystem : public Renderable {
public:
    explicit ParticleSystem(ParticleSettings settings = {}) : settings(std::move(settings)) {}

    ParticleSettings settings;

    /// Starts again from the burst, as do the systems below this object. Living particles stay.
    void Play();
    /// Ends the emission here and below; living particles finish their lives.
    void Stop();
    void Clear();
    void Emit(int count);

    /// Whether it emits or has living particles.
    bool IsPlaying() const { return emitting || pendingBurst > 0 || !particles.empty(); }
    std::size_t ParticleCount() const { return particles.size(); }

    /// The RenderScene calls this once a frame, after everything has moved.
    void Advance(float seconds);
    void Submit(DrawList& list) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age;
        float lifetime;
        float size;
        float rotation;
        float spin;
    };

    void Restart();
    Particle Spawn();
    float Draw(Spread spread) { return random.Range(spread.min, spread.max); }
    float SizeAt(float life) const;
    Color ColorAt(float life) const;

    std::vector<Particle> particles;
    RandomGenerator random;
    bool emitting = false;
    /// Bursts wait for the end of the frame: a pooled effect is enabled first and moved afterwards.
    int pendingBurst = 0;
    float elapsed = 0;
    float owed = 0;
};

} // namespace gloomers
