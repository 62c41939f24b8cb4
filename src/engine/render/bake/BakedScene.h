#pragma once

#include "engine/render/LightProbe.h"
#include "engine/render/Lighting.h"
#include "engine/render/bake/BakeInput.h"
#include "engine/render/bake/RayScene.h"
#include "engine/render/bake/StaticMesh.h"

#include <memory>
#include <stdexcept>

namespace gloomers {

/// Static geometry after merging and lighting. Baking needs no GL, and gives the same result on every run.
class BakedScene {
public:
    /// What the rays of a bake found, which is what takes its time. The rest of a scene is made again from its input
    /// in a moment, and so always fits it.
    struct Light {
        /// The surfaces that cast shadows.
        RayScene rays;
        Bitmap lightmap;
        /// For each vertex lit on its own, in the order of the mesh's vertices.
        std::vector<Vec4> vertexLight;
    };

    /// Says what of an earlier bake's light does not fit the input.
    struct Unfit : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// The input moved into the world and cut into faces and shadow casters: the first step of a bake, which needs
    /// neither the lights nor the World, and so can be taken on another thread while the cache is read. Holds on to the
    /// input, which must outlive it.
    class Placement {
    public:
        explicit Placement(const BakeInput& input);
        Placement(Placement&&) noexcept;
        Placement& operator=(Placement&&) noexcept;
        ~Placement();

    private:
        friend class BakedScene;
        struct Pieces;
        std::unique_ptr<Pieces> pieces;
    };

    BakedScene(const BakeInput& input, Lighting lighting, BakeSettings settings);
    BakedScene(Placement placement, Lighting lighting, BakeSettings settings);
    /// The same scene as the bake that found this light, from the same input. Throws Unfit where the light does not
    /// fit the input: its rays must hold the input's shadow casters, its lightmap must be of the size that the input's
    /// charts take, and its vertices must be as many as the input's and no brighter than its lights make them.
    BakedScene(Placement placement, Lighting lighting, BakeSettings settings, Light stored);

    const std::shared_ptr<StaticMesh>& GetMesh() const { return mesh; }
    const BakeSettings& Settings() const { return settings; }
    /// The surfaces that cast shadows.
    const RayScene& Rays() const { return rays; }
    /// The light of the vertices lit on their own, as Light holds it.
    const std::vector<Vec4>& VertexLight() const { return vertexLight; }

    /// The sun and the baked lamps at a point in the open.
    LightProbe Probe(Vec3 point) const;

private:
    void Make(Placement::Pieces& placed, Light* stored);

    Lighting lighting;
    BakeSettings settings;
    RayScene rays;
    std::vector<Vec4> vertexLight;
    std::shared_ptr<StaticMesh> mesh;
};

} // namespace gloomers
