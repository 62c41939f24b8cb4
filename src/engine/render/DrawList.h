#pragma once

#include "engine/render/Frustum.h"
#include "engine/render/LightProbe.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <array>
#include <cstdint>
#include <vector>

namespace gloomers {

class BakedScene;
class Camera;
class HeldView;
struct PipelineSettings;

/// A camera at one moment, as plain numbers.
struct View {
    Vec3 position{0};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
    Mat4 viewProjection{1};
    /// For what a HeldView marks.
    Mat4 heldViewProjection{1};
    Frustum frustum;
    /// How many half heights of the picture one metre covers, at a distance of one metre.
    float zoom = 1;
    bool orthographic = false;
    float pixelHeight = 1;

    static View Of(const Camera& camera, Vec2 pixelSize);
};

/// Everything that one camera draws in one frame. Renderables add to it; it needs no GL.
class DrawList {
public:
    struct Item {
        /// Null for quads, which are a range of the list's own mesh, in world space.
        const SharedMesh* mesh = nullptr;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        Mat4 toWorld{1};
        Material material;
        LightProbe light;
        float distance = 0;
        int order = 0;
        bool held = false;
    };

    struct Caster {
        const SharedMesh* mesh;
        Mat4 toWorld;
        Vec3 centre;
        float radius;
    };

    /// As an order: drawn before all other transparent things, however near.
    static constexpr int OnTheGround = -100'000;

    /// `frame` counts from one. The list refers to the meshes of the scene's renderers, and must not outlive them.
    DrawList(const Camera& camera, Vec2 pixelSize, const PipelineSettings& pipeline, long frame);

    const View& GetView() const { return view; }
    const PipelineSettings& Pipeline() const { return pipeline; }
    const Lighting& GetLighting() const { return lighting; }
    /// Whether meshes cast real shadows at a point.
    bool HasRealShadowsAt(Vec3 point) const;
    bool Sees(Vec3 centre, float radius) const;
    /// The share of the picture's height that a sphere covers.
    float SizeOnScreen(Vec3 centre, float radius) const;
    /// The light at a point. `cache` belongs to the renderer that asks.
    LightProbe LightAt(Vec3 point, ProbeCache& cache) const;

    void AddMesh(const SharedMesh& mesh, const Mat4& toWorld, const Material& material, Vec3 centre, ProbeCache& probe);
    /// Kept only when its shadow may be seen.
    void AddCaster(const Caster& caster);
    /// Starts a run of unlit, two-sided quads, sorted as one thing at `place`.
    void BeginQuads(Material material, Vec3 place, int order = 0);
    /// The corners run from bottom left, clockwise.
    void AddQuad(const std::array<Vertex, 4>& corners);
    /// Shows the whole texture; `right` and `up` reach from the centre to the edges.
    void AddQuad(Vec3 centre, Vec3 right, Vec3 up, Color color);

    const std::vector<const BakedScene*>& Statics() const { return statics; }
    /// Opaque items from near to far, then transparent ones from far to near.
    const std::vector<const Item*>& Opaque() const { return opaque; }
    const std::vector<const Item*>& Transparent() const { return transparent; }
    const std::vector<Caster>& Casters() const { return casters; }
    const Mesh& Quads() const { return quads; }

private:
    void Collect(const Camera& camera);
    void Sort();

    View view;
    const PipelineSettings& pipeline;
    Lighting lighting;
    long frame;
    /// Whether the renderable that is adding itself is held.
    bool addingHeld = false;

    std::vector<const BakedScene*> statics;
    std::vector<Item> items;
    std::vector<const Item*> opaque;
    std::vector<const Item*> transparent;
    std::vector<Caster> casters;
    Mesh quads;
};

} // namespace gloomers
