#pragma once

#include "engine/core/Event.h"

#include <vector>

namespace gloomers {

class Camera;
class Environment;
class HeldView;
class Light;
class ParticleSystem;
class PostProcessVolume;
class Renderable;
class StaticGeometry;
class World;

/// What there is to draw in a World, whether or not it has a renderer. Components list themselves here while they are
/// enabled, in the order of their enabling.
struct RenderScene {
    explicit RenderScene(World& world);
    static RenderScene& Get();

    /// Raised with the frame's size in pixels after the cameras have drawn: the UI draws here. The frame's target and
    /// viewport are set, depth test and culling are off, and blending is on, for premultiplied colours.
    Event<int, int> overlay;

    std::vector<Camera*> cameras;
    std::vector<Renderable*> renderables;
    std::vector<StaticGeometry*> staticGeometry;
    std::vector<ParticleSystem*> particleSystems;
    std::vector<Light*> lights;
    std::vector<Environment*> environments;
    std::vector<HeldView*> heldViews;
    std::vector<PostProcessVolume*> volumes;

    /// Counts the particle systems that were started, to give each its own random numbers.
    unsigned particleSeed = 0;
};

} // namespace gloomers
