#pragma once

#include "engine/ui/ShapeStyle.h"
#include "engine/ui/draw/UiMesh.h"

namespace gloomers {

/// Adds the box's triangles. Edges fade out over `pixel`, the size of a screen pixel in the box's units; where that is
/// zero, edges are hard and corners square.
void AddRoundedBox(UiMesh& mesh, const Rect& box, const ShapeStyle& style, Color color, float pixel);

} // namespace gloomers
