#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

#include <memory>

namespace gloomers {

class BakedScene;
struct BakeInput;

/// The part of a map that never moves, in world space. Before it is first drawn it is merged into a few batches and
/// lit once: sun and baked lights with their shadows, and ambient light that fades into corners. Large flat faces get
/// a lightmap, so they need no subdividing; small ones are lit at their vertices. It also shades whatever moves
/// through it, and catches blob shadows. Without a renderer nothing is merged or baked.
class StaticGeometry : public Component {
public:
    StaticGeometry();
    ~StaticGeometry() override;

    /// Lightmap texels to a metre; lowered by itself where a map is too large for it.
    float texelsPerMetre = 4;
    /// 0 to 1: how dark corners get, and from how many metres away a surface darkens another.
    float occlusionStrength = 0.6f;
    float occlusionDistance = 3;

    /// Transparent and unlit surfaces cast no shadow; nor do those that glow, so a lamp may hold its own light.
    void Add(SharedMesh mesh, const Mat4& toWorld, const Material& material = {}, bool castsShadows = true);
    void Add(Mesh mesh, const Mat4& toWorld, const Material& material = {}, bool castsShadows = true);
    /// Scenery beyond the player's reach. It neither casts nor catches shadows, and takes no room in the lightmap.
    void AddBackdrop(SharedMesh mesh, const Mat4& toWorld, const Material& material = {});

    /// The merged and lit geometry, made at the first call after a change.
    const BakedScene& Baked();

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Placing;

    std::unique_ptr<BakeInput> input;
    std::unique_ptr<BakedScene> baked;
    /// The input being placed for the bake beside the rest of the load, which reads it meanwhile. Declared after it,
    /// so that it is waited for before the input goes.
    std::unique_ptr<Placing> placing;
};

} // namespace gloomers
