/*
 * Sorts triangles into a tree of boxes and answers ray queries with it, testing four boxes or four
 * triangles at a time. The constructor wraps each triangle in an Item, and AddNode splits the
 * items with Divide until each group fits a leaf. A node takes its place in `nodes` before its
 * children do, and Read and Holds rest on that order. The three queries each hand Walk one test
 * for nodes and one for leaves. Read checks only the tree's structure; Holds compares its
 * contents.
 */
#include "engine/render/bake/RayScene.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace gloomers {
namespace {

constexpr int Lanes = 4;
/// Below this depth of the tree, items are simply halved, which bounds how deep it can get.
constexpr int DeepestChoice = 16;
// Walk takes one entry off and puts at most four on, so each level adds three. A tree of 42 levels
// needs 42 * 3 + 1 = 127 places; one of 43 would need 130, and Read refuses it.
constexpr int StackSize = 128;
constexpr int BinCount = 8;
constexpr float Miss = std::numeric_limits<float>::max();

template <class Numbers>
Numbers Min(Numbers a, Numbers b) {
    return a < b ? a : b;
}

template <class Numbers>
Numbers Max(Numbers a, Numbers b) {
    return a > b ? a : b;
}

template <class Flags>
bool Any(Flags flags) {
    return __builtin_reduce_or(flags) != 0;
}

template <class A, class B>
auto Dot(const A& a, const B& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

template <class A, class Wide>
Wide Cross(const A& a, const Wide& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

template <class Wide>
Wide Minus(const Wide& a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

// Leaves out the factor of 2, which would scale all costs in Divide alike. A box of 1 by 2 by 3
// gives 2 + 6 + 3 = 11.
float HalfArea(const Bounds& box) {
    const Vec3 size = box.Size();
    return size.x * size.y + size.y * size.z + size.z * size.x;
}

// The 0 stands for the corner itself: edges (2, 0, 0) and (-1, 3, 0) give low (-1, 0, 0) and high
// (2, 3, 0). The constructor and Holds share this function, so their boxes can be compared
// exactly.
Bounds BoxOf(const RayScene::Triangle& triangle) {
    const Vec3 low = glm::min(glm::min(triangle.edge1, triangle.edge2), 0.0f);
    const Vec3 high = glm::max(glm::max(triangle.edge1, triangle.edge2), 0.0f);
    return {triangle.corner + low, triangle.corner + high};
}

/// A triangle's numbers as they are stored, to be sorted and compared exactly.
using TriangleBits = std::array<std::uint32_t, 9>;

TriangleBits BitsOf(const RayScene::Triangle& triangle) {
    TriangleBits bits{};
    for (int axis = 0; axis < 3; ++axis) {
        bits[axis] = std::bit_cast<std::uint32_t>(triangle.corner[axis]);
        bits[3 + axis] = std::bit_cast<std::uint32_t>(triangle.edge1[axis]);
        bits[6 + axis] = std::bit_cast<std::uint32_t>(triangle.edge2[axis]);
    }
    return bits;
}

/// An unused lane of a leaf is all zeros.
bool IsUsed(const TriangleBits& bits) {
    return std::ranges::any_of(bits, [](std::uint32_t word) { return word != 0; });
}

bool operator==(const Bounds& a, const Bounds& b) {
    return a.min == b.min && a.max == b.max;
}

template <class Item>
Bounds BoundsOf(std::span<Item> items) {
    Bounds box;
    for (const Item& item : items)
        box.Add(item.box);
    return box;
}

/// Orders the items into two groups that leave rays the least to test, and returns the size of the first.
template <class Item>
std::size_t Divide(std::span<Item> items, bool choose) {
    Bounds centres;
    for (const Item& item : items)
        centres.Add(item.box.Center());
    const Vec3 size = centres.Size();
    const int axis = size.x >= std::max(size.y, size.z) ? 0 : (size.y > size.z ? 1 : 2);
    // Centres that nearly coincide cannot be told apart by bins, and `perMetre` would grow without
    // bound. AddNode passes more than four items, so neither half is empty.
    if (!choose || size[axis] < 1e-5f)
        return items.size() / 2;

    // Centres from 0 to 4 give 2 bins per metre: a centre at 1.3 falls in bin 2, and one at 4
    // comes to 8 and is held to 7. The first and last bins thus both have items, so no split
    // between bins leaves a group empty.
    const auto binOf = [&, perMetre = BinCount / size[axis]](const Item& item) {
        return std::min(int((item.box.Center()[axis] - centres.min[axis]) * perMetre), BinCount - 1);
    };
    std::array<Bounds, BinCount> boxes;
    std::array<std::size_t, BinCount> counts{};
    for (const Item& item : items) {
        boxes[binOf(item)].Add(item.box);
        ++counts[binOf(item)];
    }
    std::array<Bounds, BinCount> above = boxes;
    for (int bin = BinCount - 2; bin >= 0; --bin)
        above[bin].Add(above[bin + 1]);

    std::pair best(Miss, 1);
    Bounds below;
    std::size_t countBelow = 0;
    for (int bin = 1; bin < BinCount; ++bin) {
        below.Add(boxes[bin - 1]);
        countBelow += counts[bin - 1];
        // The area stands for the chance that a ray meets the box, the count for the work inside
        // it. An area of 10 around 3 items and one of 4 around 5 cost 30 + 20 = 50. On equal costs
        // the lower bin wins.
        const float cost =
            HalfArea(below) * float(countBelow) + HalfArea(above[bin]) * float(items.size() - countBelow);
        best = std::min(best, {cost, bin});
    }
    return items.size() -
           std::ranges::partition(items, [&](const Item& item) { return binOf(item) < best.second; }).size();
}

} // namespace

struct RayScene::Item {
    Bounds box;
    const Triangle* triangle;
};

struct RayScene::Ray {
    Vec3 origin;
    Vec3 direction;
    Vec3 inverse;

    Ray(Vec3 origin, Vec3 direction) : origin(origin), direction(direction) {
        // A direction of 0 along an axis counts as 1e-9, to keep the inverse finite: infinity
        // times a gap of 0 would be NaN. A tiny negative one changes sign, which Enters evens out
        // by sorting its two distances.
        for (int axis = 0; axis < 3; ++axis)
            inverse[axis] = 1 / (std::abs(direction[axis]) < 1e-9f ? 1e-9f : direction[axis]);
    }

    // Clips the stretch of the ray from 0 to `maxDistance` by each axis's pair of box planes; a
    // box is entered if anything is left. In a flat box both ends can be equal, hence `<=`.
    auto Enters(const Node& node, float maxDistance) const {
        Float4 entry{};
        Float4 exit = Float4{} + maxDistance;
        const auto clip = [&](Float4 low, Float4 high, int axis) {
            low = (low - origin[axis]) * inverse[axis];
            high = (high - origin[axis]) * inverse[axis];
            entry = Max(entry, Min(low, high));
            exit = Min(exit, Max(low, high));
        };
        clip(node.min.x, node.max.x, 0);
        clip(node.min.y, node.max.y, 1);
        clip(node.min.z, node.max.z, 2);
        return entry <= exit;
    }

    /// `Miss` for each triangle that the ray passes by.
    Float4 DistancesTo(const Leaf& leaf) const {
        // Triangles are grown by a hair, so that no light slips between two that share an edge.
        constexpr float Hair = 1e-5f;
        const Wide p = Cross(direction, leaf.edge2);
        // A triangle seen edge on gives infinities or NaN, which fail the comparisons.
        const Float4 scale = -1.0f / Dot(leaf.edge1, p);
        // Runs from the ray's origin to the triangle; the minus sign in `scale` makes up for that
        // direction.
        const Wide toCorner = Minus(leaf.corner, origin);
        const Wide q = Cross(toCorner, leaf.edge1);
        const Float4 u = Dot(toCorner, p) * scale;
        const Float4 v = Dot(direction, q) * scale;
        const Float4 distance = Dot(leaf.edge2, q) * scale;
        // `u` and `v` are shares of the two edges, so inside the triangle both are at least 0 and
        // their sum is at most 1. The facing is not tested, so both sides can be hit. An unused
        // lane has zero edges, which lead to NaN and so to a miss.
        const auto hits = (u >= -Hair) & (v >= -Hair) & (u + v <= 1 + Hair) & (distance > 0);
        return hits ? distance : Miss;
    }
};

void RayScene::Wide::Set(int lane, Vec3 vector) {
    x[lane] = vector.x;
    y[lane] = vector.y;
    z[lane] = vector.z;
}

RayScene::RayScene(std::span<const Triangle> triangles) {
    std::vector<Item> items;
    items.reserve(triangles.size());
    for (const Triangle& triangle : triangles)
        items.push_back({BoxOf(triangle), &triangle});
    if (!items.empty())
        AddNode(items, 0);
}

void RayScene::Write(CacheFiles::Writer& out) const {
    out.Array(nodes);
    out.Array(leaves);
}

std::optional<RayScene> RayScene::Read(CacheFiles::Reader& in) {
    RayScene scene;
    scene.nodes = in.Array<Node>();
    scene.leaves = in.Array<Leaf>();
    // Each child comes after its parent and has no other, so that a walk meets each node once at most, and the tree
    // is shallow enough for the walk's stack.
    std::vector<int> depths(scene.nodes.size(), 1);
    std::vector<bool> nodeTaken(scene.nodes.size());
    std::vector<bool> leafTaken(scene.leaves.size());
    // Goes from the last node to the first, so that a child's depth is final before its parent
    // adds one to it.
    for (std::size_t i = scene.nodes.size(); i-- > 0;) {
        const Node& node = scene.nodes[i];
        if (node.childCount < 1 || node.childCount > Lanes)
            return std::nullopt;
        for (int lane = 0; lane < node.childCount; ++lane) {
            const int child = node.children[lane];
            // Child -3 means leaf 2, since ~-3 is 2. A child node must lie after its parent, which
            // rules out loops.
            const bool sound = child < 0 ? std::size_t(~child) < scene.leaves.size()
                                         : std::size_t(child) > i && std::size_t(child) < scene.nodes.size();
            if (!sound)
                return std::nullopt;
            std::vector<bool>& taken = child < 0 ? leafTaken : nodeTaken;
            const std::size_t at = child < 0 ? std::size_t(~child) : std::size_t(child);
            if (taken[at])
                return std::nullopt;
            taken[at] = true;
            if (child >= 0)
                depths[i] = std::max(depths[i], depths[std::size_t(child)] + 1);
        }
    }
    if (!depths.empty() && depths[0] * (Lanes - 1) + 1 > StackSize)
        return std::nullopt;
    return scene;
}

// A triangle of nine zero words looks like an unused lane of a leaf. It is left out here because
// Holds cannot count it in the tree either.
RayScene::Sorted::Sorted(std::span<const Triangle> triangles) {
    bits.reserve(triangles.size());
    for (const Triangle& triangle : triangles)
        if (const TriangleBits triangleBits = BitsOf(triangle); IsUsed(triangleBits))
            bits.push_back(triangleBits);
    std::ranges::sort(bits);
}

// Goes down the tree to collect triangles and leaf boxes, then up to compare boxes. Child indices
// are used unchecked, so the tree must have been built by the constructor or accepted by Read. The
// sorted lists must match entry by entry, so a triangle given twice must also be held twice.
bool RayScene::Holds(const Sorted& triangles) const {
    const std::vector<TriangleBits>& wanted = triangles.bits;
    const std::size_t wantedCount = wanted.size();
    std::vector<TriangleBits> held;
    held.reserve(wantedCount);

    // Children come after their parents, so that in the order of the nodes each is reached before its children are.
    std::vector<bool> reachedNode(nodes.size());
    std::vector<bool> reachedLeaf(leaves.size());
    if (!nodes.empty())
        reachedNode[0] = true;
    // What lies below each node's lanes: the boxes that it must hold.
    std::vector<std::array<Bounds, Lanes>> below(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (!reachedNode[i])
            continue;
        const Node& node = nodes[i];
        for (int lane = 0; lane < node.childCount; ++lane) {
            const int child = node.children[lane];
            if (child >= 0) {
                if (reachedNode[std::size_t(child)])
                    return false;
                reachedNode[std::size_t(child)] = true;
                continue;
            }
            const auto leafIndex = std::size_t(~child);
            if (reachedLeaf[leafIndex])
                return false;
            reachedLeaf[leafIndex] = true;
            const Leaf& leaf = leaves[leafIndex];
            Bounds& box = below[i][std::size_t(lane)];
            for (int at = 0; at < Lanes; ++at) {
                const Triangle triangle{leaf.corner.Get(at), leaf.edge1.Get(at), leaf.edge2.Get(at)};
                const TriangleBits bits = BitsOf(triangle);
                if (!IsUsed(bits))
                    continue;
                held.push_back(bits);
                box.Add(BoxOf(triangle));
            }
            if (box.IsEmpty() || held.size() > wantedCount)
                return false;
        }
    }
    // From the last node to the first, so that a child's boxes are known before its parent's are compared with them.
    for (std::size_t i = nodes.size(); i-- > 0;) {
        if (!reachedNode[i])
            continue;
        const Node& node = nodes[i];
        for (int lane = 0; lane < node.childCount; ++lane) {
            const int child = node.children[lane];
            Bounds& box = below[i][std::size_t(lane)];
            if (child >= 0) {
                // The child's own boxes have already been compared, so together they make the box
                // around all that lies below it.
                const Node& under = nodes[std::size_t(child)];
                for (int inner = 0; inner < under.childCount; ++inner)
                    box.Add(Bounds{under.min.Get(inner), under.max.Get(inner)});
            }
            if (!(Bounds{node.min.Get(lane), node.max.Get(lane)} == box))
                return false;
        }
    }
    std::ranges::sort(held);
    return held == wanted;
}

int RayScene::AddNode(std::span<Item> items, int depth) {
    std::array<std::span<Item>, Lanes> groups{items};
    Node node;
    // Splits the largest group until there are four or all fit a leaf. Six items halved make 3 and
    // 3, which gives two leaves; 20 items halved three times make four groups of 5, and each
    // becomes a node.
    for (node.childCount = 1; node.childCount < Lanes; ++node.childCount) {
        std::span<Item>& largest = *std::ranges::max_element(groups, {}, &std::span<Item>::size);
        if (largest.size() <= Lanes)
            break;
        const std::size_t first = Divide(largest, depth < DeepestChoice);
        // The tail must be taken before `largest` is shortened, which would put it out of reach.
        groups[node.childCount] = largest.subspan(first);
        largest = largest.first(first);
    }
    const std::size_t index = nodes.size();
    nodes.emplace_back();
    for (int lane = 0; lane < node.childCount; ++lane) {
        const Bounds box = BoundsOf(groups[lane]);
        node.min.Set(lane, box.min);
        node.max.Set(lane, box.max);
        node.children[lane] = groups[lane].size() <= Lanes ? ~AddLeaf(groups[lane]) : AddNode(groups[lane], depth + 1);
    }
    // Stored by index and only now, because adding the children can make `nodes` grow and move,
    // which would break a reference to the entry.
    nodes[index] = node;
    return static_cast<int>(index);
}

int RayScene::AddLeaf(std::span<const Item> items) {
    Leaf& leaf = leaves.emplace_back();
    for (int lane = 0; const Item& item : items) {
        leaf.corner.Set(lane, item.triangle->corner);
        leaf.edge1.Set(lane, item.triangle->edge1);
        leaf.edge2.Set(lane++, item.triangle->edge2);
    }
    return static_cast<int>(leaves.size() - 1);
}

template <class Enters, class Visit>
bool RayScene::Walk(Enters enters, Visit visit) const {
    int stack[StackSize];
    stack[0] = 0;
    for (int size = nodes.empty() ? 0 : 1; size > 0;) {
        const int next = stack[--size];
        if (next < 0) {
            const int leaf = ~next;
            if (visit(leaves[static_cast<std::size_t>(leaf)]))
                return true;
            continue;
        }
        const Node& node = nodes[static_cast<std::size_t>(next)];
        // A true flag is -1.
        const auto entered = enters(node) & (Float4{0, 1, 2, 3} < float(node.childCount));
        // Writes each child to the top of the stack but moves the top only for an entered one, so
        // the next write covers a child that was not. With size 5 and lanes 0 and 2 entered, child
        // 0 lands at 5, child 1 at 6, child 2 over it at 6, and the size ends at 7.
        for (int lane = 0; lane < Lanes; ++lane) {
            stack[size] = node.children[lane];
            size -= entered[lane];
        }
    }
    return false;
}

bool RayScene::Blocked(Vec3 origin, Vec3 direction, float maxDistance) const {
    const Ray ray(origin, direction);
    return Walk([&](const Node& node) { return ray.Enters(node, maxDistance); },
                [&](const Leaf& leaf) { return Any(ray.DistancesTo(leaf) < maxDistance); });
}

std::optional<RayScene::Hit> RayScene::Nearest(Vec3 origin, Vec3 direction, float maxDistance) const {
    const Ray ray(origin, direction);
    const Leaf* nearest = nullptr;
    int nearestLane = 0;
    // Both tests read the same `maxDistance`, which each closer hit lowers, so boxes beyond the
    // nearest hit so far are passed over.
    Walk([&](const Node& node) { return ray.Enters(node, maxDistance); },
         [&](const Leaf& leaf) {
             const Float4 distances = ray.DistancesTo(leaf);
             // Ends once no lane is closer. With a limit of 10 and distances 7, Miss, 3 and 5,
             // lane 0 lowers the limit to 7 and lane 2 to 3, and lane 3 is not looked at.
             for (int lane = 0; Any(distances < maxDistance); ++lane) {
                 if (distances[lane] < maxDistance) {
                     maxDistance = distances[lane];
                     nearest = &leaf;
                     nearestLane = lane;
                 }
             }
             return false;
         });
    if (!nearest)
        return std::nullopt;
    return Hit{maxDistance, Geometry::FaceNormal({}, nearest->edge1.Get(nearestLane), nearest->edge2.Get(nearestLane))};
}

bool RayScene::AnythingAbove(Vec3 point, Vec3 normal, float distance) const {
    const auto isNearAndAbove = [&](const Node& node) {
        const Wide low = Minus(node.min, point);
        const Wide high = Minus(node.max, point);
        // The largest gap along an axis, negative if the point is inside. A box from 2 to 5 in x
        // and -1 to 1 in y and z, seen from the origin, has a gap of 2. Diagonal distances come
        // out too short, so a box may be let in needlessly but not missed.
        const Float4 gap = Max(Max(Max(low.x, -high.x), Max(low.y, -high.y)), Max(low.z, -high.z));
        // The box's farthest corner along the normal: if that is not above the plane, nothing in
        // the box is.
        const Wide top{normal.x > 0 ? high.x : low.x, normal.y > 0 ? high.y : low.y, normal.z > 0 ? high.z : low.z};
        return (gap < distance) & (Dot(top, normal) > 0);
    };
    return Walk(isNearAndAbove, [&](const Leaf& leaf) {
        // How far the triangle's highest corner lies above its first one, or 0 if the first is
        // highest.
        const Float4 rise = Max(Max(Dot(leaf.edge1, normal), Dot(leaf.edge2, normal)), Float4{});
        // An unused lane has its corner at the world's origin, which could lie above the plane and
        // give a false alarm.
        const auto isUsed = Dot(leaf.edge1, leaf.edge1) > 0;
        return Any(isUsed & (Dot(Minus(leaf.corner, point), normal) + rise > 0));
    });
}

} // namespace gloomers
