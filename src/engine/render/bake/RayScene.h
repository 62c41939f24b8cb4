#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/Geometry.h"

namespace gloomers {

/// Triangles in a tree of boxes, for the rays that find shadows. Safe to query from many threads.
class RayScene {
public:
    struct Triangle {
        Vec3 corner;
        Vec3 edge1;
        Vec3 edge2;
    };

    struct Hit {
        float distance;
        /// Of the triangle's front, whichever side was hit.
        Vec3 normal;
    };

    RayScene() = default;
    explicit RayScene(std::vector<Triangle> triangles);

    /// Directions are unit vectors.
    bool Blocked(Vec3 origin, Vec3 direction, float maxDistance) const;
    std::optional<Hit> Nearest(Vec3 origin, Vec3 direction, float maxDistance) const;
    /// False only when nothing within `distance` of the point rises above the plane through it.
    bool AnythingAbove(Vec3 point, Vec3 normal, float distance) const;

private:
    /// A leaf holds `count` triangles from `first`. Otherwise `count` is zero, and the children are `first` and the
    /// next.
    struct Node {
        Bounds box;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    struct Item;
    void Split(std::vector<Item>& items, std::uint32_t node, int depth);
    /// Calls `visit` for the triangles of every leaf that `enters` lets in, until it returns true.
    template <class Enters, class Visit>
    bool Walk(Enters enters, Visit visit) const;

    std::vector<Triangle> triangles;
    std::vector<Node> nodes;
};

} // namespace gloomers
