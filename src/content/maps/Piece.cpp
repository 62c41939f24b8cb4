/*
 * Turns a placed piece into surfaces and box colliders, appended to the plan that the piece refers
 * to. Box lifts a copy with Moved, then calls Draw and Block on it, so mesh and collider share one
 * transform.
 */
#include "content/maps/Piece.h"

#include "engine/render/Shapes.h"

namespace gloomers {
namespace {

constexpr float TopSlope = 0.45f;

/// The triangles whose normals' heights lie in [from, to).
Mesh FacesLooking(const Mesh& mesh, float from, float to) {
    Mesh chosen{mesh.vertices, {}};
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        // The first corner's normal speaks for the whole triangle.
        const float rise = mesh.vertices[mesh.indices[i]].normal.y;
        if (rise >= from && rise < to)
            chosen.AddTriangle(mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]);
    }
    return chosen;
}

} // namespace

Piece Piece::Moved(Vec3 offset, Vec3 turn) const {
    Piece moved = *this;
    // Multiplied on the right, so under a scale of 2 an offset of 1 becomes 2 in the world.
    moved.toWorld *= Math::Compose(offset, Math::Euler(turn), Vec3{1});
    return moved;
}

void Piece::Draw(const Mesh& mesh, MapPlan::Lighting lighting) const {
    if (isBackdrop)
        lighting = MapPlan::Lighting::Backdrop;
    // Nobody sees the underside of what stands on the ground.
    const bool isGrounded = mesh.CalculateBounds().Transformed(toWorld).min.y < 0.01f && toWorld[1].y > 0.99f;
    const float lowest = isGrounded ? -0.99f : -2.0f;
    // A normal's height is at most 1, so 2 means no upper limit: without a top paint, the first
    // surface takes the upward faces too.
    const float topFrom = top ? TopSlope : 2.0f;
    plan.surfaces.push_back({paint.ApplyTo(FacesLooking(mesh, lowest, topFrom)), toWorld, paint.material, lighting});
    if (top)
        plan.surfaces.push_back({top->ApplyTo(FacesLooking(mesh, topFrom, 2.0f)), toWorld, top->material, lighting});
}

RoundedBox Piece::WorldBox(Vec3 size) const {
    const glm::mat3 axes(toWorld);
    // The scale goes into the half extents: size 2 at scale 3 gives 3.
    const Vec3 scale{glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
    return {Position(), Math::LookRotation(axes[2], axes[1]), size * scale * 0.5f};
}

void Piece::Block(Vec3 size) const {
    if (isSolid && !isBackdrop)
        plan.solids.push_back(WorldBox(size));
}

void Piece::Box(Vec3 size) const {
    const Piece middle = Moved(Axis::Up * (size.y / 2));
    middle.Draw(Shapes::Box(size));
    middle.Block(size);
}

} // namespace gloomers
