#pragma once

#include "engine/navigation/NavBaker.h"

#include <DetourNavMeshQuery.h>

#include <optional>
#include <span>
#include <vector>

namespace gloomers {

/// A point of the mesh and the polygon that it lies on.
struct NavPoint {
    dtPolyRef polygon = 0;
    Vec3 position{0.0f};
};

/// The polygons that a path crosses.
struct NavRoute {
    std::vector<dtPolyRef> polygons; ///< Never empty.
    Vec3 end{0.0f};
    bool isComplete = false;
};

/// A baked mesh and the searches on it.
class NavQuery {
public:
    static constexpr int MaxRouteLength = 1024;

    explicit NavQuery(DetourMesh bakedMesh);

    /// Switches off every polygon that cannot be walked to from one of the seeds.
    void KeepOnlyReachable(std::span<const Vec3> seeds);

    std::optional<NavPoint> Nearest(Vec3 point, float maxDistance = Math::Infinity) const;
    NavRoute Route(const NavPoint& from, const NavPoint& to) const;
    /// The corners of the taut line through the polygons, both ends included.
    std::vector<Vec3> Corners(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons) const;
    int AreaOf(dtPolyRef polygon) const;

    dtNavMeshQuery* Detour() { return &query; }
    const dtQueryFilter* Filter() const { return &filter; }

private:
    DetourMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

} // namespace gloomers
