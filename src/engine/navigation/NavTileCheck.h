#pragma once

#include <string_view>

namespace gloomers {

/// The ground that a navigation tile must cover, in metres: what the map's solids span, across x and z.
struct NavTileArea {
    float minX = 0;
    float minZ = 0;
    float maxX = 0;
    float maxZ = 0;
};

/// Why `bytes` are no tile that the navigation library may be given, or empty when they are one.
///
/// The library trusts a tile's layout: a count or an index beyond its array makes it read or write outside the tile,
/// or overrun a polygon's fixed arrays on the stack. This checks all that it reads before it sees the bytes: the
/// header's mark and version; that the arrays' sizes, as its counts give them, add up to the length exactly; that each
/// polygon has a known type, 3 to 6 corners (an off-mesh link 2), corner indices within the vertices and neighbours
/// within the polygons; that each ground polygon has a detail mesh whose vertices and triangles lie within their
/// arrays, which has triangles with an edge on the polygon's outline, and whose triangles' corners lie within the
/// polygon and its detail; that each
/// bounding-volume node names a polygon or skips ahead to a node inside the tree; that each off-mesh link names its own
/// polygon, in order; that every number used as a size or a scale is finite, and every vertex and link end lies
/// within the tile's box; and that the tile covers `area`, so that a search of the tile grid takes no more steps than
/// the map's own tile would.
///
/// It proves nothing of what the tile means: a changed height or a moved corner passes, and gives strange routes,
/// never a fault.
std::string_view NavTileFault(std::string_view bytes, const NavTileArea& area);

} // namespace gloomers
