#pragma once

#include "content/maps/MapLibrary.h"
#include "content/maps/MapPlan.h"

#include <optional>

namespace gloomers {

/// One copy of a piece on its way into the plan: its entry in the file, its place, and what it has inherited.
/// Its origin is the middle of its base.
struct Piece {
    JsonNode node;
    const MapLibrary& library;
    MapPlan& plan;
    Mat4 toWorld{1};
    Paint paint{};
    Paint accent{};
    std::optional<Paint> top{}; ///< For the faces that look up. Not inherited.
    bool isSolid = true;
    bool isBackdrop = false;
    int depth = 0;

    /// The same piece, moved within its own space.
    Piece Moved(Vec3 offset, Vec3 turn = {}) const;
    Vec3 Position() const { return toWorld[3]; }

    /// Adds a mesh in this piece's paints.
    void Draw(const Mesh& mesh, MapPlan::Lighting lighting = MapPlan::Lighting::Full) const;
    /// A box about the piece's origin, in the world.
    RoundedBox WorldBox(Vec3 size) const;
    /// Adds a collider about the piece's origin, unless the piece is not solid.
    void Block(Vec3 size) const;
    /// Adds a box that stands on the piece's origin, drawn and solid.
    void Box(Vec3 size) const;
};

} // namespace gloomers
