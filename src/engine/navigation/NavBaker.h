#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/physics/RoundedBox.h"

#include <DetourNavMesh.h>

#include <memory>
#include <span>

namespace gloomers {

struct DetourMeshDeleter {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
};

using DetourMesh = std::unique_ptr<dtNavMesh, DetourMeshDeleter>;

/// An off-mesh link in world space.
struct BakedLink {
    Vec3 start;
    Vec3 end;
    bool bidirectional;
    int area;
};

/// Runs Recast over the solids, or takes the mesh of an earlier bake of exactly these solids, links and settings from
/// the cache (CacheFiles). Null when there is nowhere to stand; throws when Recast gives up.
DetourMesh BakeDetourMesh(std::span<const RoundedBox> solids, std::span<const BakedLink> links,
                          const NavBakeSettings& settings);

} // namespace gloomers
