#include "engine/navigation/NavTileCheck.h"

#include <DetourNavMesh.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace gloomers {
namespace {

/// How far the tile's edges may lie from the map's, in metres.
constexpr float AreaTolerance = 0.01f;
/// How far a vertex may lie outside the tile's box, in metres.
constexpr float Margin = 1;
/// How tall a tile may be, in metres: far beyond any map.
constexpr float HighestTile = 10000;
/// The most that a bounding-volume coordinate holds.
constexpr float LargestQuantised = 65535;
/// An off-mesh link's reach, in metres, beyond which it is no link of a map.
constexpr float LongestReach = 1000;
/// The sides that an edge may name beside a neighbour of its own tile: one of eight around it.
constexpr unsigned SideMask = 0xff;
constexpr unsigned Sides = 8;

std::int64_t Aligned(std::int64_t bytes) {
    return (bytes + 3) / 4 * 4;
}

/// Copies of a tile's arrays, so that nothing depends on how its bytes are aligned.
class TileReader {
public:
    explicit TileReader(std::string_view bytes) : bytes(bytes) {}

    /// `count` items at the current place, which moves past them to the next four-byte boundary. False when they do
    /// not fit.
    template <class T>
    bool Take(std::int64_t count, std::vector<T>& items) {
        if (count < 0 || count > static_cast<std::int64_t>((bytes.size() - at) / sizeof(T)))
            return false;
        items.resize(static_cast<std::size_t>(count));
        if (count > 0)
            std::memcpy(items.data(), bytes.data() + at, items.size() * sizeof(T));
        at = std::min<std::size_t>(bytes.size() + 1, at + static_cast<std::size_t>(Aligned(count * sizeof(T))));
        return at <= bytes.size();
    }
    bool AtEnd() const { return at == bytes.size(); }

private:
    std::string_view bytes;
    std::size_t at = 0;
};

bool AllFinite(std::span<const float> numbers) {
    for (const float number : numbers)
        if (!std::isfinite(number))
            return false;
    return true;
}

/// Whether each point (x, y, z) lies within the tile's box, with room to spare. Within it, the library's squared
/// distances stay far from infinity, beside which no edge would seem the nearest.
bool InsideTile(std::span<const float> points, const dtMeshHeader& header) {
    for (std::size_t at = 0; at + 3 <= points.size(); at += 3)
        for (std::size_t axis = 0; axis < 3; ++axis)
            if (!(points[at + axis] >= header.bmin[axis] - Margin && points[at + axis] <= header.bmax[axis] + Margin))
                return false;
    return true;
}

struct Tile {
    dtMeshHeader header{};
    std::vector<float> verts;
    std::vector<dtPoly> polys;
    std::vector<dtLink> links;
    std::vector<dtPolyDetail> details;
    std::vector<float> detailVerts;
    std::vector<std::uint8_t> detailTris;
    std::vector<dtBVNode> nodes;
    std::vector<dtOffMeshConnection> offMeshLinks;
};

std::string_view HeaderFault(const dtMeshHeader& header, const NavTileArea& area) {
    if (header.magic != DT_NAVMESH_MAGIC || header.version != DT_NAVMESH_VERSION)
        return "it is no navigation tile of this version";
    if (header.x != 0 || header.y != 0 || header.layer != 0)
        return "it is not the map's one tile";
    if (header.polyCount < 1 || header.vertCount < 3 || header.maxLinkCount < 1)
        return "it is empty";
    if (header.offMeshBase < 0 || header.offMeshBase > header.polyCount || header.offMeshConCount < 0 ||
        header.offMeshConCount > header.polyCount - header.offMeshBase || header.detailMeshCount > header.polyCount)
        return "its counts disagree";
    const float numbers[] = {header.walkableHeight, header.walkableRadius, header.walkableClimb, header.bmin[0],
                             header.bmin[1],        header.bmin[2],        header.bmax[0],       header.bmax[1],
                             header.bmax[2],        header.bvQuantFactor};
    if (!AllFinite(numbers) || header.walkableHeight < 0 || header.walkableRadius < 0 || header.walkableClimb < 0)
        return "its sizes are no numbers";
    const bool covers = std::abs(header.bmin[0] - area.minX) <= AreaTolerance &&
                        std::abs(header.bmin[2] - area.minZ) <= AreaTolerance &&
                        std::abs(header.bmax[0] - area.maxX) <= AreaTolerance &&
                        std::abs(header.bmax[2] - area.maxZ) <= AreaTolerance && header.bmin[1] <= header.bmax[1];
    if (!covers || !(header.bmax[1] - header.bmin[1] <= HighestTile))
        return "it covers another area than the map";
    if (header.bvNodeCount > 0) {
        const float quantised =
            header.bvQuantFactor * std::max({header.bmax[0] - header.bmin[0], header.bmax[1] - header.bmin[1],
                                             header.bmax[2] - header.bmin[2]});
        if (!(header.bvQuantFactor > 0) || !(quantised <= LargestQuantised))
            return "its bounding volumes have no scale";
    }
    return {};
}

/// A neighbour is none, a polygon of the tile counted from one, or a side of a tile around it.
bool IsNeighbour(unsigned short neighbour, int polyCount) {
    if ((neighbour & DT_EXT_LINK) != 0)
        return (neighbour & ~DT_EXT_LINK & ~SideMask) == 0 && (neighbour & SideMask) < Sides;
    return neighbour <= polyCount;
}

std::string_view PolygonFault(const Tile& tile, int index) {
    const dtMeshHeader& header = tile.header;
    const dtPoly& poly = tile.polys[static_cast<std::size_t>(index)];
    const bool isLink = poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION;
    if (poly.getType() != DT_POLYTYPE_GROUND && !isLink)
        return "a polygon is of no known type";
    if (isLink ? poly.vertCount != 2 : poly.vertCount < 3 || poly.vertCount > DT_VERTS_PER_POLYGON)
        return "a polygon has a wrong number of corners";
    for (int corner = 0; corner < poly.vertCount; ++corner) {
        if (poly.verts[corner] >= header.vertCount)
            return "a polygon's corner lies outside the vertices";
        if (!IsNeighbour(poly.neis[corner], header.polyCount))
            return "a polygon's neighbour lies outside the tile";
    }
    if (isLink) {
        const int link = index - header.offMeshBase;
        if (link < 0 || link >= header.offMeshConCount ||
            tile.offMeshLinks[static_cast<std::size_t>(link)].poly != static_cast<unsigned>(index))
            return "an off-mesh polygon has no link of its own";
        return {};
    }
    if (index >= header.detailMeshCount)
        return "a polygon has no detail mesh";
    const dtPolyDetail& detail = tile.details[static_cast<std::size_t>(index)];
    // The library finds the nearest point of a polygon among its detail triangles' edges, and takes the first of none.
    if (detail.triCount == 0)
        return "a polygon has no detail triangles";
    if (std::int64_t{detail.vertBase} + detail.vertCount > header.detailVertCount ||
        std::int64_t{detail.triBase} + detail.triCount > header.detailTriCount)
        return "a detail mesh lies outside its arrays";
    bool outlined = false;
    for (std::size_t at = std::size_t{detail.triBase} * 4; at < (std::size_t{detail.triBase} + detail.triCount) * 4;
         at += 4) {
        for (std::size_t corner = 0; corner < 3; ++corner) {
            if (tile.detailTris[at + corner] >= poly.vertCount + detail.vertCount)
                return "a detail triangle's corner lies outside its mesh";
            outlined = outlined || (dtGetDetailTriEdgeFlags(tile.detailTris[at + 3], static_cast<int>(corner)) &
                                    DT_DETAIL_EDGE_BOUNDARY) != 0;
        }
    }
    // From outside a polygon, the library looks for the nearest point on the edges of its outline only.
    if (!outlined)
        return "a polygon's detail has no outline";
    return {};
}

std::string_view NodeFault(const Tile& tile) {
    const auto count = static_cast<std::int64_t>(tile.nodes.size());
    for (std::int64_t at = 0; at < count; ++at) {
        const std::int64_t index = tile.nodes[static_cast<std::size_t>(at)].i;
        if (index >= 0 ? index >= tile.header.polyCount : -index > count - at)
            return "a bounding-volume node leads outside the tile";
    }
    return {};
}

std::string_view LinkFault(const Tile& tile) {
    for (std::size_t at = 0; at < tile.offMeshLinks.size(); ++at) {
        const dtOffMeshConnection& link = tile.offMeshLinks[at];
        const bool own = link.poly == static_cast<std::size_t>(tile.header.offMeshBase) + at &&
                         tile.polys[link.poly].getType() == DT_POLYTYPE_OFFMESH_CONNECTION;
        if (!own)
            return "an off-mesh link names another polygon";
        if (!InsideTile(link.pos, tile.header) || !(link.rad >= 0 && link.rad <= LongestReach) ||
            (link.side != SideMask && link.side >= Sides))
            return "an off-mesh link's ends lie outside the tile";
    }
    return {};
}

} // namespace

std::string_view NavTileFault(std::string_view bytes, const NavTileArea& area) {
    Tile tile;
    if (bytes.size() < sizeof(dtMeshHeader))
        return "it is cut short";
    std::memcpy(&tile.header, bytes.data(), sizeof(dtMeshHeader));
    if (const std::string_view fault = HeaderFault(tile.header, area); !fault.empty())
        return fault;

    const dtMeshHeader& header = tile.header;
    std::vector<dtMeshHeader> ignored;
    TileReader in(bytes);
    const bool whole = in.Take(1, ignored) && in.Take(std::int64_t{header.vertCount} * 3, tile.verts) &&
                       in.Take(header.polyCount, tile.polys) && in.Take(header.maxLinkCount, tile.links) &&
                       in.Take(header.detailMeshCount, tile.details) &&
                       in.Take(std::int64_t{header.detailVertCount} * 3, tile.detailVerts) &&
                       in.Take(std::int64_t{header.detailTriCount} * 4, tile.detailTris) &&
                       in.Take(header.bvNodeCount, tile.nodes) && in.Take(header.offMeshConCount, tile.offMeshLinks);
    if (!whole || !in.AtEnd())
        return "its length disagrees with its counts";
    if (!InsideTile(tile.verts, header) || !InsideTile(tile.detailVerts, header))
        return "a vertex lies outside the tile";
    for (int index = 0; index < header.polyCount; ++index)
        if (const std::string_view fault = PolygonFault(tile, index); !fault.empty())
            return fault;
    if (const std::string_view fault = NodeFault(tile); !fault.empty())
        return fault;
    return LinkFault(tile);
}

} // namespace gloomers
