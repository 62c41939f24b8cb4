#include "engine/render/bake/RayScene.h"

#include <algorithm>
#include <array>
#include <span>

namespace gloomers {

struct RayScene::Item {
    Bounds box;
    Vec3 centre;
    std::uint32_t triangle;
};

namespace {

constexpr std::uint32_t LeafSize = 4;
constexpr int MaxDepth = 48;
constexpr int BinCount = 12;
constexpr float Miss = std::numeric_limits<float>::max();

float HalfArea(const Bounds& box) {
    const Vec3 size = box.Size();
    return size.x * size.y + size.y * size.z + size.z * size.x;
}

struct Cut {
    int axis = 0;
    float position = 0;
    float cost = Miss;
};

/// The cut along an axis after which rays have the least to test.
template <class Item>
Cut BestCut(std::span<const Item> items, const Bounds& centres, int axis) {
    const float width = (centres.max[axis] - centres.min[axis]) / BinCount;
    if (width < 1e-6f)
        return {};
    std::array<Bounds, BinCount> boxes;
    std::array<int, BinCount> counts{};
    for (const Item& item : items) {
        const int bin = std::min(int((item.centre[axis] - centres.min[axis]) / width), BinCount - 1);
        boxes[bin].Add(item.box);
        ++counts[bin];
    }
    std::array<Bounds, BinCount> above = boxes;
    for (int bin = BinCount - 2; bin >= 0; --bin)
        above[bin].Add(above[bin + 1]);
    Cut best;
    Bounds below;
    int countBelow = 0;
    for (int bin = 1; bin < BinCount; ++bin) {
        below.Add(boxes[bin - 1]);
        countBelow += counts[bin - 1];
        const float cost =
            HalfArea(below) * float(countBelow) + HalfArea(above[bin]) * float(int(items.size()) - countBelow);
        if (cost < best.cost)
            best = {axis, centres.min[axis] + width * float(bin), cost};
    }
    return best;
}

struct Ray {
    Vec3 origin;
    Vec3 direction;
    Vec3 inverse;

    Ray(Vec3 origin, Vec3 direction) : origin(origin), direction(direction) {
        for (int axis = 0; axis < 3; ++axis)
            inverse[axis] = 1 / (std::abs(direction[axis]) < 1e-9f ? 1e-9f : direction[axis]);
    }

    bool Enters(const Bounds& box, float maxDistance) const {
        const Vec3 a = (box.min - origin) * inverse;
        const Vec3 b = (box.max - origin) * inverse;
        const Vec3 entry = glm::min(a, b);
        const Vec3 exit = glm::max(a, b);
        return std::max(std::max(entry.x, entry.y), std::max(entry.z, 0.0f)) <=
               std::min(std::min(exit.x, exit.y), std::min(exit.z, maxDistance));
    }

    float DistanceTo(const RayScene::Triangle& triangle) const {
        // Triangles are grown by a hair, so that no light slips between two that share an edge.
        constexpr float Hair = 1e-5f;
        const Vec3 p = glm::cross(direction, triangle.edge2);
        const float determinant = glm::dot(triangle.edge1, p);
        if (std::abs(determinant) < 1e-10f)
            return Miss;
        const float scale = 1 / determinant;
        const Vec3 offset = origin - triangle.corner;
        const float u = glm::dot(offset, p) * scale;
        if (u < -Hair || u > 1 + Hair)
            return Miss;
        const Vec3 q = glm::cross(offset, triangle.edge1);
        const float v = glm::dot(direction, q) * scale;
        const float distance = glm::dot(triangle.edge2, q) * scale;
        return v < -Hair || u + v > 1 + Hair || distance <= 0 ? Miss : distance;
    }
};

} // namespace

RayScene::RayScene(std::vector<Triangle> unsorted) {
    if (unsorted.empty())
        return;
    std::vector<Item> items;
    for (const Triangle& triangle : unsorted) {
        Bounds box;
        for (const Vec3& offset : {Vec3(0), triangle.edge1, triangle.edge2})
            box.Add(triangle.corner + offset);
        items.push_back({box, box.Center(), static_cast<std::uint32_t>(items.size())});
    }
    nodes.push_back({{}, 0, static_cast<std::uint32_t>(items.size())});
    Split(items, 0, 0);
    for (const Item& item : items)
        triangles.push_back(unsorted[item.triangle]);
}

void RayScene::Split(std::vector<Item>& items, std::uint32_t node, int depth) {
    const std::uint32_t first = nodes[node].first;
    const std::uint32_t count = nodes[node].count;
    const std::span<Item> own(&items[first], count);
    Bounds centres;
    for (const Item& item : own) {
        nodes[node].box.Add(item.box);
        centres.Add(item.centre);
    }
    if (count <= LeafSize || depth == MaxDepth)
        return;
    const Cut cut =
        std::min({BestCut<Item>(own, centres, 0), BestCut<Item>(own, centres, 1), BestCut<Item>(own, centres, 2)},
                 [](const Cut& a, const Cut& b) { return a.cost < b.cost; });
    const auto middle =
        std::partition(own.begin(), own.end(), [&](const Item& item) { return item.centre[cut.axis] < cut.position; });
    const auto below = static_cast<std::uint32_t>(middle - own.begin());
    if (below == 0 || below == count)
        return;
    const auto child = static_cast<std::uint32_t>(nodes.size());
    nodes.push_back({{}, first, below});
    nodes.push_back({{}, first + below, count - below});
    nodes[node].first = child;
    nodes[node].count = 0;
    Split(items, child, depth + 1);
    Split(items, child + 1, depth + 1);
}

template <class Enters, class Visit>
bool RayScene::Walk(Enters enters, Visit visit) const {
    if (nodes.empty())
        return false;
    std::uint32_t stack[MaxDepth + 2];
    int size = 0;
    stack[size++] = 0;
    while (size > 0) {
        const Node& node = nodes[stack[--size]];
        for (std::uint32_t i = 0; i < node.count; ++i) {
            if (visit(triangles[node.first + i]))
                return true;
        }
        if (node.count > 0)
            continue;
        for (const std::uint32_t child : {node.first, node.first + 1}) {
            stack[size] = child;
            size += enters(nodes[child].box) ? 1 : 0;
        }
    }
    return false;
}

bool RayScene::Blocked(Vec3 origin, Vec3 direction, float maxDistance) const {
    const Ray ray(origin, direction);
    return Walk([&](const Bounds& box) { return ray.Enters(box, maxDistance); },
                [&](const Triangle& triangle) { return ray.DistanceTo(triangle) < maxDistance; });
}

std::optional<RayScene::Hit> RayScene::Nearest(Vec3 origin, Vec3 direction, float maxDistance) const {
    const Ray ray(origin, direction);
    const Triangle* nearest = nullptr;
    Walk([&](const Bounds& box) { return ray.Enters(box, maxDistance); },
         [&](const Triangle& triangle) {
             const float distance = ray.DistanceTo(triangle);
             if (distance < maxDistance) {
                 maxDistance = distance;
                 nearest = &triangle;
             }
             return false;
         });
    if (!nearest)
        return std::nullopt;
    return Hit{maxDistance, Geometry::FaceNormal(Vec3(0), nearest->edge1, nearest->edge2)};
}

bool RayScene::AnythingAbove(Vec3 point, Vec3 normal, float distance) const {
    const Vec3 low = point - distance;
    const Vec3 high = point + distance;
    return Walk(
        [&](const Bounds& box) {
            const Vec3 top = glm::mix(box.min, box.max, glm::greaterThan(normal, Vec3(0)));
            return glm::all(glm::lessThan(box.min, high)) && glm::all(glm::greaterThan(box.max, low)) &&
                   glm::dot(top - point, normal) > 0;
        },
        [&](const Triangle& triangle) {
            const float rise = std::max({0.0f, glm::dot(triangle.edge1, normal), glm::dot(triangle.edge2, normal)});
            return glm::dot(triangle.corner - point, normal) + rise > 0;
        });
}

} // namespace gloomers
