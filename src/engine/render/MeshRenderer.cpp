/*
 * Draws a mesh according to its size on screen: below one threshold not at all, below another as
 * the far mesh. SetMesh stores the meshes with their local bounds. Submit turns those bounds into
 * a world sphere, which decides size and visibility.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Geometry.h"
#include "engine/render/Quality.h"
#include "engine/scene/Transform.h"

namespace gloomers {
namespace {

// As shares of the picture's height.
constexpr float FarMeshBelow = 0.07f;
constexpr float InvisibleBelow = 0.0015f;

} // namespace

void MeshRenderer::SetMesh(SharedMesh newMesh, SharedMesh newFarMesh) {
    // Measured before the move below empties the pointer.
    const Bounds bounds = newMesh ? newMesh->CalculateBounds() : Bounds{};
    SetMesh(std::move(newMesh), std::move(newFarMesh), bounds);
}

void MeshRenderer::SetMesh(SharedMesh newMesh, SharedMesh newFarMesh, const Bounds& bounds) {
    mesh = std::move(newMesh);
    farMesh = std::move(newFarMesh);
    localBounds = bounds;
}

Bounds MeshRenderer::WorldBounds() const {
    return localBounds.Transformed(GetTransform().LocalToWorld());
}

void MeshRenderer::Submit(DrawList& list) {
    if (localBounds.IsEmpty() || material->color.a <= 0)
        return;
    const Mat4& toWorld = GetTransform().LocalToWorld();
    const Vec3 centre = Geometry::MovePoint(toWorld, localBounds.Center());
    // Taking the largest axis scale keeps a box stretched along one axis inside the sphere.
    const float radius = glm::length(localBounds.Extents()) * Geometry::LargestScale(toWorld);
    // With a bias of 2, a size of 0.04 counts as 0.08 and keeps the full mesh.
    const float size = list.SizeOnScreen(centre, radius) * list.Pipeline().lodBias;
    if (size < InvisibleBelow)
        return;
    const SharedMesh& simplest = farMesh ? farMesh : mesh;
    // Comes before the view test, since an object out of sight can still throw a shadow into view.
    // Casters take the far mesh at any distance.
    if (castsShadows && !material->IsTransparent() && material->shading == Shading::Lit)
        list.AddCaster({&simplest, toWorld, centre, radius});
    if (list.Sees(centre, radius))
        list.AddMesh(size < FarMeshBelow ? simplest : mesh, toWorld, *material, centre, probe);
}

} // namespace gloomers
