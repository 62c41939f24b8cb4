/*
 * Gathers what one camera draws in a frame and puts it in drawing order. The constructor fixes the
 * view and the lighting, then Collect lets the visible layers' renderables submit themselves, and
 * Sort builds the opaque and transparent lists. Submitting code calls back into the list, to ask
 * about visibility and light and to add meshes, casters and quads. Quads share one mesh, of which
 * an item holds a range.
 */
#include "engine/render/DrawList.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/HeldView.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Renderable.h"
#include "engine/render/StaticGeometry.h"
#include "engine/render/bake/BakedScene.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <tuple>

namespace gloomers {
namespace {

constexpr float HeldNearClip = 0.01f;
constexpr float HeldFarClip = 200;
/// A thing looks for the baked light again after moving this far, in metres.
constexpr float ProbeSlack = 0.2f;
/// The share of the way that a thing's light moves towards that of its place, in each frame.
constexpr float ProbeEasing = 0.2f;
/// How far, in metres, the shadow of something out of view may reach into view.
constexpr float ShadowReach = 4;

const HeldView* HolderOf(const Renderable& renderable, const RenderScene& scene) {
    for (const HeldView* holder : scene.heldViews)
        if (renderable.GetTransform().IsChildOf(holder->GetTransform()))
            return holder;
    return nullptr;
}

bool IsHeldFor(const HeldView& holder, const Camera& camera) {
    // A holder that names no camera belongs to the main one.
    return (holder.camera ? holder.camera : Camera::Main()) == &camera;
}

} // namespace

View View::Of(const Camera& camera, Vec2 pixelSize) {
    const float aspect = pixelSize.x / pixelSize.y;
    float heldFieldOfView = camera.fieldOfView;
    // The last matching holder with a positive field of view wins; without one, held things use
    // the camera's own.
    for (const HeldView* holder : RenderScene::Get().heldViews)
        if (holder->fieldOfView > 0 && IsHeldFor(*holder, camera))
            heldFieldOfView = holder->fieldOfView;
    const Transform& transform = camera.GetTransform();
    const Mat4 projection = camera.ProjectionMatrix(aspect);
    const Mat4 held = glm::perspective(glm::radians(heldFieldOfView), aspect, HeldNearClip, HeldFarClip);
    const Mat4 toView = camera.ViewMatrix();
    return {.position = transform.Position(),
            .right = transform.Right(),
            .up = transform.Up(),
            .forward = transform.Forward(),
            .viewProjection = projection * toView,
            .heldViewProjection = held * toView,
            .frustum = Frustum::FromMatrix(projection * toView),
            .zoom = projection[1][1],
            .orthographic = camera.orthographic,
            .pixelHeight = pixelSize.y};
}

DrawList::DrawList(const Camera& camera, Vec2 pixelSize, const PipelineSettings& pipeline, long frame)
    : view(View::Of(camera, pixelSize)), pipeline(pipeline), lighting(Lighting::Gather()), frame(frame) {
    Collect(camera);
    Sort();
}

void DrawList::Collect(const Camera& camera) {
    const RenderScene& scene = RenderScene::Get();
    const auto inMask = [&](const Component& component) {
        return Layers::Contains(camera.cullingMask, component.GetObject().Layer());
    };
    // Static geometry comes first, because renderables ask for it while they submit, for example
    // through LightAt.
    for (StaticGeometry* geometry : scene.staticGeometry)
        if (inMask(*geometry))
            statics.push_back(&geometry->Baked());
    for (Renderable* renderable : scene.renderables) {
        const HeldView* holder = HolderOf(*renderable, scene);
        if (!inMask(*renderable) || (holder && !IsHeldFor(*holder, camera)))
            continue;
        // Must be set before Submit, since Sees, LightAt and the adding methods read it.
        addingHeld = holder != nullptr;
        Log::Guarded("Drawing", [&] { renderable->Submit(*this); });
    }
    addingHeld = false;
}

void DrawList::Sort() {
    // The sorted lists point into items, so nothing may be added from here on: growth could move
    // the items. Runs without a quad are dropped.
    for (const Item& item : items)
        if (item.indexCount > 0)
            (item.material.IsTransparent() ? transparent : opaque).push_back(&item);
    // False sorts before true, so held things come first, then the rest from near to far.
    std::ranges::stable_sort(opaque, {}, [](const Item* item) { return std::tuple(!item->held, item->distance); });
    std::ranges::stable_sort(transparent, {}, [](const Item* item) {
        const bool raised = item->order != OnTheGround;
        // Held things come last, and within each group those without a depth test follow the
        // others. Distances are negated to put far before near: 8 metres gives -8, ahead of -3.
        // Spots on the ground all get 0, so the stable sort keeps them as they were submitted.
        return std::tuple(item->held, !item->material.depthTest, raised, raised ? -item->distance : 0, item->order);
    });
}

bool DrawList::HasRealShadowsAt(Vec3 point) const {
    return pipeline.mainLightShadows && lighting.HasSun() &&
           glm::distance(point, view.position) < pipeline.shadowDistance;
}

bool DrawList::Sees(Vec3 centre, float radius) const {
    // Held things are drawn with a projection of their own, so the camera's frustum says nothing
    // about them.
    return addingHeld || view.frustum.Intersects(centre, radius);
}

float DrawList::SizeOnScreen(Vec3 centre, float radius) const {
    // Radius over half the height equals diameter over the full height. At 60 degrees zoom is
    // about 1.73, so a radius of 1 metre at 10 metres gives 0.17. The lower limit avoids dividing
    // by zero.
    return radius * view.zoom / (view.orthographic ? 1 : std::max(glm::distance(centre, view.position), 0.01f));
}

LightProbe DrawList::LightAt(Vec3 point, ProbeCache& cache) const {
    // What is held may reach into a wall, and takes the light at the eye.
    if (addingHeld)
        point = view.position;
    // Frame 0 marks a cache that was never used, which is why frames count from one. After a gap
    // of a frame or more the light jumps to its target instead of easing from a stale value.
    const bool isFresh = cache.frame == 0 || frame - cache.frame > 1;
    if (isFresh || glm::distance(point, cache.position) > ProbeSlack) {
        cache.position = point;
        cache.target = statics.empty() ? LightProbe{} : statics.front()->Probe(point);
    }
    cache.eased.MoveTowards(cache.target, isFresh ? 1 : ProbeEasing);
    cache.frame = frame;

    // Lamps are added to a copy; in the cache they would pile up from frame to frame.
    LightProbe light = cache.eased;
    for (const LocalLight& lamp : lighting.moving)
        light.Add(lamp, point);
    if (statics.empty())
        for (const LocalLight& lamp : lighting.baked)
            light.Add(lamp, point);
    return light;
}

void DrawList::AddMesh(const SharedMesh& mesh, const Mat4& toWorld, const Material& material, Vec3 centre,
                       ProbeCache& probe) {
    // The item keeps the address of the caller's SharedMesh, which must hold a mesh and stay in
    // place while the list is used.
    items.push_back({.mesh = &mesh,
                     .indexCount = static_cast<std::uint32_t>(mesh->indices.size()),
                     .toWorld = toWorld,
                     .material = material,
                     .light = material.shading == Shading::Lit ? LightAt(centre, probe) : LightProbe{},
                     .distance = glm::distance(centre, view.position),
                     .held = addingHeld});
}

void DrawList::AddCaster(const Caster& caster) {
    if (!addingHeld && HasRealShadowsAt(caster.centre) && Sees(caster.centre, caster.radius + ShadowReach))
        casters.push_back(caster);
}

void DrawList::BeginQuads(Material material, Vec3 place, int order) {
    // Quads are never given a light probe, so they cannot be shaded as lit.
    if (material.shading == Shading::Lit)
        material.shading = Shading::Unlit;
    material.twoSided = true;
    items.push_back({.firstIndex = static_cast<std::uint32_t>(quads.indices.size()),
                     .material = std::move(material),
                     .distance = glm::distance(place, view.position),
                     .order = order,
                     .held = addingHeld});
}

void DrawList::AddQuad(const std::array<Vertex, 4>& corners) {
    const auto first = static_cast<std::uint32_t>(quads.vertices.size());
    quads.vertices.insert(quads.vertices.end(), corners.begin(), corners.end());
    quads.AddQuad(first, first + 1, first + 2, first + 3);
    // Two triangles make six indices. They are credited to the newest item, so BeginQuads must
    // come first, with no AddMesh in between.
    items.back().indexCount += 6;
}

void DrawList::AddQuad(Vec3 centre, Vec3 right, Vec3 up, Color color) {
    const auto corner = [&](float x, float y) {
        // Corner factors of -1 and 1 become texture coordinates 0 and 1.
        return Vertex{.position = centre + right * x + up * y, .uv = Vec2(x, y) * 0.5f + 0.5f, .color = color};
    };
    AddQuad({corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)});
}

} // namespace gloomers
