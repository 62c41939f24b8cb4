/*
 * Searches one baked mesh through Detour. A point from Nearest names the polygon that Route starts
 * or ends at, and a route's polygons and end are what Corners pulls taut. KeepOnlyReachable
 * changes the mesh's own flags, so later searches through the shared filter skip what it switched
 * off.
 */
#include "engine/navigation/NavQuery.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace gloomers {
namespace {

constexpr int SearchNodes = 8192;
constexpr int MaxCorners = 256;
// The half-size of the search box grows 2, 8, 32 and so on up to 8192.
constexpr float FirstSearchRadius = 2.0f;
constexpr float LastSearchRadius = 8192.0f;
constexpr float SearchGrowth = 4.0f;

} // namespace

NavQuery::NavQuery(DetourMesh bakedMesh) : mesh(std::move(bakedMesh)) {
    if (dtStatusFailed(query.init(mesh.get(), SearchNodes)))
        throw std::runtime_error("the navigation mesh cannot be searched");
}

void NavQuery::KeepOnlyReachable(std::span<const Vec3> seeds) {
    const dtMeshTile& tile = *std::as_const(*mesh).getTile(0);
    std::vector<bool> reached(tile.header->polyCount);
    std::vector<dtPolyRef> open;
    for (const Vec3& seed : seeds)
        if (const auto point = Nearest(seed))
            open.push_back(point->polygon);
    while (!open.empty()) {
        const unsigned index = mesh->decodePolyIdPoly(open.back());
        open.pop_back();
        // Several neighbours may push the same polygon, so this test is what ends the walk on a
        // mesh full of loops.
        if (index >= reached.size() || reached[index])
            continue;
        reached[index] = true;
        for (unsigned link = tile.polys[index].firstLink; link != DT_NULL_LINK; link = tile.links[link].next)
            open.push_back(tile.links[link].ref);
    }
    // A polygon with no flags fails the filter. If no seed finds the mesh, that is every polygon.
    for (unsigned index = 0; index < reached.size(); ++index)
        if (!reached[index])
            mesh->setPolyFlags(mesh->getPolyRefBase(&tile) | index, 0);
}

std::optional<NavPoint> NavQuery::Nearest(Vec3 point, float maxDistance) const {
    // Detour looks at whatever reaches into a box, so a find is only surely the nearest once the box holds it.
    const float limit = std::min(maxDistance, LastSearchRadius);
    for (float radius = std::min(FirstSearchRadius, limit);; radius = std::min(radius * SearchGrowth, limit)) {
        const Vec3 reach{radius};
        NavPoint found;
        query.findNearestPoly(&point.x, &reach.x, &filter, &found.polygon, &found.position.x);
        // With radius 2, a find at (1.9, 0, 1.9) from the point is about 2.7 away, and a nearer
        // one 2.5 straight ahead would lie outside the box, so the box must grow.
        if (found.polygon != 0 && glm::distance(point, found.position) <= radius)
            return found;
        if (!(radius < limit))
            return std::nullopt;
    }
}

NavRoute NavQuery::Route(const NavPoint& from, const NavPoint& to) const {
    std::array<dtPolyRef, MaxRouteLength> polygons;
    int count = 0;
    query.findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &filter, polygons.data(), &count,
                   MaxRouteLength);
    // Keeps the route non-empty, so callers may use its last polygon.
    if (count == 0)
        return {{from.polygon}, from.position, false};

    // A search that cannot get to the goal still gives polygons, so only the last one tells
    // whether it arrived.
    NavRoute route{{polygons.begin(), polygons.begin() + count}, to.position, polygons[count - 1] == to.polygon};
    if (!route.isComplete)
        query.closestPointOnPoly(route.polygons.back(), &to.position.x, &route.end.x, nullptr);
    return route;
}

std::vector<Vec3> NavQuery::Corners(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons) const {
    std::array<float, std::size_t{MaxCorners} * 3> numbers;
    int count = 0;
    query.findStraightPath(&from.x, &to.x, polygons.data(), static_cast<int>(polygons.size()), numbers.data(), nullptr,
                           nullptr, &count, MaxCorners);
    std::vector<Vec3> corners;
    corners.reserve(count);
    for (int i = 0; i < count * 3; i += 3)
        corners.emplace_back(numbers[i], numbers[i + 1], numbers[i + 2]);
    return corners;
}

int NavQuery::AreaOf(dtPolyRef polygon) const {
    // Stays as the answer if the polygon is not valid.
    unsigned char area = NavMesh::WalkableArea;
    mesh->getPolyArea(polygon, &area);
    return area;
}

} // namespace gloomers
