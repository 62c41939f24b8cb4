#pragma once

#include "engine/render/Geometry.h"
#include "engine/storage/CacheFiles.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace gloomers {

/// Triangles in a tree of boxes, four to a node, for the rays that find shadows. Safe to query from many threads.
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
    explicit RayScene(std::span<const Triangle> triangles);

    /// The tree as bytes, and back. Read gives nothing for bytes that do not make a sound tree.
    void Write(CacheFiles::Writer& out) const;
    static std::optional<RayScene> Read(CacheFiles::Reader& in);
    /// Triangles in the order in which Holds compares them. Putting them in order takes most of its time and needs no
    /// tree, so it can be done beforehand, on another thread.
    class Sorted {
    public:
        explicit Sorted(std::span<const Triangle> triangles);

    private:
        friend class RayScene;
        std::vector<std::array<std::uint32_t, 9>> bits;
    };

    /// Whether the tree holds each of these triangles once and nothing else, under boxes that are each the one around
    /// what lies below it: a tree that was read then answers as one built of them would.
    bool Holds(std::span<const Triangle> triangles) const { return Holds(Sorted(triangles)); }
    bool Holds(const Sorted& triangles) const;

    /// Directions are unit vectors.
    bool Blocked(Vec3 origin, Vec3 direction, float maxDistance) const;
    std::optional<Hit> Nearest(Vec3 origin, Vec3 direction, float maxDistance) const;
    /// False only when nothing within `distance` of the point rises above the plane through it.
    bool AnythingAbove(Vec3 point, Vec3 normal, float distance) const;

private:
    /// Four numbers that the processor works on at once.
    using Float4 = float __attribute__((vector_size(16)));

    /// Four vectors, axis by axis.
    struct Wide {
        Float4 x{}, y{}, z{};

        void Set(int lane, Vec3 vector);
        Vec3 Get(int lane) const { return {x[lane], y[lane], z[lane]}; }
    };

    /// The boxes of up to four children. A child is a later node's index, or a leaf's index with its bits flipped.
    struct Node {
        Wide min;
        Wide max;
        int children[4]{};
        int childCount = 0;
    };

    /// Four triangles; unused ones have no area.
    struct Leaf {
        Wide corner;
        Wide edge1;
        Wide edge2;
    };

    struct Item;
    struct Ray;
    int AddNode(std::span<Item> items, int depth);
    int AddLeaf(std::span<const Item> items);
    /// Calls `visit` for every leaf that `enters` lets in, until it returns true.
    template <class Enters, class Visit>
    bool Walk(Enters enters, Visit visit) const;

    std::vector<Node> nodes;
    std::vector<Leaf> leaves;
};

} // namespace gloomers
