/*
 * Builds a Detour mesh from solids and links, or loads it from the cache. BakeDetourMesh hashes
 * its input into a key and tries the stored file first; failing that, Bake turns the solids into
 * voxels, then regions, outlines, polygons and heights, and Assemble packs the result into bytes.
 * Both ways end in Load, which makes the mesh from those bytes. The stages depend on each other's
 * output and must keep their order; a failed one throws through Check.
 */
#include "engine/navigation/NavBaker.h"

#include "engine/core/Bounds.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavTileCheck.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/storage/CacheFiles.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace gloomers {
namespace {

constexpr int SmallestRegion = 16; ///< Cells.
constexpr int MergedRegion = 400;
constexpr float OutlineError = 1.1f; ///< Cells.
constexpr int LongestEdge = 48;
constexpr float DetailSpacing = 1.5f; ///< Metres.
/// Closes the seam between two solids that meet exactly on a cell's centre.
constexpr float Overhang = 0.01f;
constexpr unsigned short UsableFlag = 1;
constexpr std::string_view Kind = "navigation";

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool succeeded, const char* stage) {
    if (!succeeded)
        throw std::runtime_error(std::string("the navigation mesh failed at its ") + stage);
}

/// Between two stages of a bake: a quit ends it there, before anything is stored.
void StopIfQuitting() {
    if (World::Exists())
        World::Current().StopIfQuitting();
}

// Rounds up to whole cells, but forgives a thousandth of a cell, so that float error adds none:
// 3.0000002 stays 3, while 3.5 becomes 4.
int Cells(float metres, float cell) {
    return Math::CeilToInt(metres / cell - 1e-3f);
}

/// Thickens a wall or a post until it covers the centre of at least one cell, however it lies on the grid.
RoundedBox Thickened(RoundedBox solid, float cellSize) {
    // No point is further from the nearest cell centre than half a cell's diagonal, about 0.707 of
    // its side. With cells of 0.2 this makes the least half-thickness 0.142.
    const float halfDiagonal = cellSize * 0.71f;
    if (solid.IsRound()) {
        solid.radius = std::max(solid.radius, halfDiagonal);
        return solid;
    }
    const glm::mat3 axes = glm::mat3_cast(solid.rotation);
    for (int axis = 0; axis < 3; ++axis)
        if (std::abs(axes[axis].y) < 0.7f)
            solid.halfExtents[axis] = std::max(solid.halfExtents[axis] + Overhang, halfDiagonal);
    return solid;
}

/// Fills each column from the solid's underside to its top. Rasterising its faces instead would leave a large box
/// hollow, with walkable ground inside.
void AddSolid(rcContext& context, rcHeightfield& field, const RoundedBox& solid, float walkableNormalY) {
    const Vec3 origin = glm::make_vec3(field.bmin);
    const Vec3 low = solid.centre - solid.Reach();
    const Vec3 high = solid.centre + solid.Reach();
    // Clamped to the grid, because a solid's reach may end exactly on the far border, or beyond it
    // once it has been thickened.
    const auto column = [&](float metres, int count) {
        return std::clamp(Math::FloorToInt(metres / field.cs), 0, count - 1);
    };
    // Heights become whole steps above the grid's bottom: with the bottom at -2 and steps of 0.1,
    // a floor at 0 is at level 20.
    const auto level = [&](float y) {
        return std::clamp(Math::RoundToInt((y - origin.y) / field.ch), 0, RC_SPAN_MAX_HEIGHT - 1);
    };

    for (int z = column(low.z - origin.z, field.height); z <= column(high.z - origin.z, field.height); ++z) {
        for (int x = column(low.x - origin.x, field.width); x <= column(high.x - origin.x, field.width); ++x) {
            // A column is judged by its centre alone. A solid that lies between the centres would
            // leave no voxel at all, which is why it goes through Thickened first.
            const Vec3 middle = origin + Vec3(x + 0.5f, 0.0f, z + 0.5f) * field.cs;
            const auto top = CastRay({middle.x, high.y + 1.0f, middle.z}, Axis::Down, Math::Infinity, solid);
            // The loops cover the solid's whole bounding box, so columns beside a round or turned
            // solid are missed here.
            if (!top)
                continue;
            const auto bottom = CastRay({middle.x, low.y - 1.0f, middle.z}, Axis::Up, Math::Infinity, solid);
            // A span must be at least one step thick. For a thin plate whose faces both round to
            // level 20, the top stays at 20 and the underside moves down to 19.
            const int to = std::max(level(top->point.y), 1);
            const int from = std::min(level(bottom.value_or(*top).point.y), to - 1);
            // The normal's y is the cosine of the slope, so a larger value means flatter ground; a
            // limit of 45 degrees gives about 0.707.
            const unsigned char area = top->normal.y >= walkableNormalY ? RC_WALKABLE_AREA : RC_NULL_AREA;
            // Overlapping spans are merged by Recast. The last argument lets the walkable area win
            // when their tops are at most one step apart.
            Check(rcAddSpan(&context, field, x, z, from, to, area, 1), "voxels");
        }
    }
}

/// The box that the solids fill, which the mesh covers.
Bounds Extent(std::span<const RoundedBox> solids) {
    // Starts inside out, so that the first solid sets both corners. Without solids the box would
    // stay infinite; BakeDetourMesh returns before that can happen.
    Vec3 low{Math::Infinity};
    Vec3 high{-Math::Infinity};
    for (const RoundedBox& solid : solids) {
        low = glm::min(low, solid.centre - solid.Reach());
        high = glm::max(high, solid.centre + solid.Reach());
    }
    low.y = std::floor(low.y) - 1.0f; // Floors at round heights then lie exactly on the grid.
    return {low, high};
}

Owned<rcCompactHeightfield> BuildOpenSpace(rcContext& context, std::span<const RoundedBox> solids,
                                           const NavBakeSettings& settings) {
    const auto [low, high] = Extent(solids);

    const Owned<rcHeightfield> field{rcAllocHeightfield(), rcFreeHeightField};
    Check(rcCreateHeightfield(&context, *field, Cells(high.x - low.x, settings.cellSize) + 1,
                              Cells(high.z - low.z, settings.cellSize) + 1, &low.x, &high.x, settings.cellSize,
                              settings.cellHeight),
          "grid");
    for (const RoundedBox& solid : solids)
        AddSolid(context, *field, Thickened(solid, settings.cellSize), std::cos(settings.maxSlope * Math::Deg2Rad));
    StopIfQuitting();

    // Recast takes these limits in steps, not metres. Rounding up demands at least the agent's
    // full height, and may allow a climb that is a fraction of a step higher than set.
    const int height = Cells(settings.agentHeight, settings.cellHeight);
    const int climb = Cells(settings.stepHeight, settings.cellHeight);
    // Drops ground with too little headroom. This has to precede the compact field, which takes
    // over the walkable marks as they are then.
    rcFilterWalkableLowHeightSpans(&context, height, *field);

    Owned<rcCompactHeightfield> open{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    // Eroding by the agent's radius keeps the mesh away from walls and edges, so that walkers can
    // be treated as points on it.
    Check(rcBuildCompactHeightfield(&context, height, climb, *field, *open) &&
              rcErodeWalkableArea(&context, Cells(settings.agentRadius, settings.cellSize), *open),
          "open space");
    return open;
}

/// The links as the parallel arrays that Detour takes.
struct LinkArrays {
    LinkArrays(std::span<const BakedLink> links, float radius)
        : radii(links.size(), radius), flags(links.size(), UsableFlag) {
        for (const BakedLink& link : links) {
            ends.insert(ends.end(), {link.start.x, link.start.y, link.start.z, link.end.x, link.end.y, link.end.z});
            directions.push_back(link.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
            // Detour has room for only DT_MAX_AREAS area numbers, so others are forced into range:
            // -1 becomes 0.
            areas.push_back(static_cast<unsigned char>(std::clamp(link.area, 0, DT_MAX_AREAS - 1)));
        }
    }

    // Hands out pointers into this object's vectors, so it must outlive the packing and stay
    // unchanged until then.
    void Fill(dtNavMeshCreateParams& params) const {
        params.offMeshConVerts = ends.data();
        params.offMeshConRad = radii.data();
        params.offMeshConFlags = flags.data();
        params.offMeshConAreas = areas.data();
        params.offMeshConDir = directions.data();
        params.offMeshConCount = static_cast<int>(radii.size());
    }

    std::vector<float> ends;
    std::vector<float> radii;
    std::vector<unsigned short> flags;
    std::vector<unsigned char> areas;
    std::vector<unsigned char> directions;
};

/// Detour's packed form of the mesh, which is what the cache holds.
std::string Assemble(const rcPolyMesh& polygons, const rcPolyMeshDetail& detail, std::span<const BakedLink> links,
                     const NavBakeSettings& settings) {
    const std::vector<unsigned short> flags(polygons.npolys, UsableFlag);
    // Ground polygons all get the same area and flag; only links bring areas of their own.
    const std::vector<unsigned char> areas(polygons.npolys, NavMesh::WalkableArea);
    const LinkArrays linkArrays(links, settings.agentRadius);

    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyFlags = flags.data();
    params.polyAreas = areas.data();
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    linkArrays.Fill(params);
    std::copy_n(polygons.bmin, 3, params.bmin);
    std::copy_n(polygons.bmax, 3, params.bmax);
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.stepHeight;
    params.cs = settings.cellSize;
    params.ch = settings.cellHeight;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    Check(dtCreateNavMeshData(&params, &data, &size), "packing");
    // The bytes belong to Detour's allocator, so they are copied into the string and then given
    // back through dtFree.
    std::string packed(reinterpret_cast<const char*>(data), static_cast<std::size_t>(size));
    dtFree(data);
    return packed;
}

DetourMesh Load(std::string_view packed) {
    Check(packed.size() <= static_cast<std::size_t>(std::numeric_limits<int>::max()), "loading");
    const auto size = static_cast<int>(packed.size());
    // With DT_TILE_FREE_DATA the mesh takes over this memory and releases it with dtFree, so it
    // has to come from dtAlloc. When init fails, ownership stays here, hence the dtFree below.
    auto* const data = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
    Check(data != nullptr, "loading");
    std::copy(packed.begin(), packed.end(), data);
    DetourMesh mesh{dtAllocNavMesh()};
    if (!dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        Check(false, "loading");
    }
    return mesh;
}

/// Everything that the bake reads. Fields one by one, so that no padding gets in.
std::uint64_t KeyOf(std::span<const RoundedBox> solids, std::span<const BakedLink> links,
                    const NavBakeSettings& settings) {
    constexpr std::uint32_t Format = 1; ///< Raise it whenever the bake changes, so that older files count as stale.
    CacheFiles::Writer key;
    key.Value(Format);
    // The layers and seeds are left out because Bake reads neither: layers decide which solids
    // arrive here, and seeds are applied to the finished mesh in NavMesh::Bake.
    for (const float number : {settings.agentRadius, settings.agentHeight, settings.stepHeight, settings.maxSlope,
                               settings.cellSize, settings.cellHeight})
        key.Value(number);
    // The counts mark where the solids end and the links begin. Order matters as well: the same
    // solids in another order write different bytes.
    key.Value(solids.size());
    for (const RoundedBox& solid : solids) {
        key.Value(solid.centre);
        key.Value(solid.rotation);
        key.Value(solid.halfExtents);
        key.Value(solid.radius);
    }
    key.Value(links.size());
    for (const BakedLink& link : links) {
        key.Value(link.start);
        key.Value(link.end);
        key.Value(link.bidirectional);
        key.Value(link.area);
    }
    return Hash(key.bytes);
}

/// Empty when there is nowhere to stand.
std::string Bake(std::span<const RoundedBox> solids, std::span<const BakedLink> links,
                 const NavBakeSettings& settings) {
    rcContext context(false);
    const auto open = BuildOpenSpace(context, solids, settings);
    StopIfQuitting();
    // The regions grow along the distance field, so it is built first. Isolated regions below
    // SmallestRegion are dropped, and those below MergedRegion are joined to neighbours where
    // possible.
    Check(rcBuildDistanceField(&context, *open) && rcBuildRegions(&context, *open, 0, SmallestRegion, MergedRegion),
          "regions");
    StopIfQuitting();

    const Owned<rcContourSet> contours{rcAllocContourSet(), rcFreeContourSet};
    const Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Check(rcBuildContours(&context, *open, OutlineError, LongestEdge, *contours) &&
              rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons),
          "polygons");
    if (polygons->npolys == 0)
        return {};
    StopIfQuitting();

    const Owned<rcPolyMeshDetail> detail{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
    Check(rcBuildPolyMeshDetail(&context, *polygons, *open, DetailSpacing, settings.cellHeight * 1.5f, *detail),
          "heights");
    // Recast lifts the detail by one cell; walkers should stand on the floor itself.
    for (int vertex = 0; vertex < detail->nverts; ++vertex)
        detail->verts[vertex * 3 + 1] -= settings.cellHeight;
    return Assemble(*polygons, *detail, links, settings);
}

} // namespace

DetourMesh BakeDetourMesh(std::span<const RoundedBox> solids, std::span<const BakedLink> links,
                          const NavBakeSettings& settings) {
    if (solids.empty())
        return nullptr;
    const std::uint64_t key = KeyOf(solids, links, settings);
    // Stored as the navigation of the scene on show, which the cache keeps for as long as the game has that scene.
    const std::string scene = World::Exists() ? Scenes::Current().ActiveName() : std::string();
    if (const std::optional<std::string> stored = CacheFiles::Read(Kind, key, scene)) {
        // Detour trusts what it is given: the file's hash only shows that it is whole, not who made it.
        const Bounds extent = Extent(solids);
        const NavTileArea area{extent.min.x, extent.min.z, extent.max.x, extent.max.z};
        const std::string_view fault = NavTileFault(*stored, area);
        try {
            if (fault.empty())
                return Load(*stored);
        } catch (const std::runtime_error&) {
            // Detour refused it: baked again below, and stored anew.
        }
        // Reached only when the stored file was turned down. An empty fault means that the check
        // passed but Load threw.
        Log::Warning("{}: {}; it is baked again", CacheFiles::FileOf(Kind, key, scene).string(),
                     fault.empty() ? "the navigation library refused it" : fault);
    }
    const std::string packed = Bake(solids, links, settings);
    // Nothing is stored in this case, so the next call with the same input bakes again.
    if (packed.empty())
        return nullptr;
    CacheFiles::Write(Kind, key, packed, scene);
    return Load(packed);
}

} // namespace gloomers
