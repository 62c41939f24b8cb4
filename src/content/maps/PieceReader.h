#pragma once

#include "content/maps/MapLibrary.h"
#include "content/maps/MapPlan.h"

namespace gloomers {

/// Spells a map's list of pieces out into the plan. What is scattered or varied comes out the same every time.
void ReadPieces(const JsonNode& pieces, const MapLibrary& library, MapPlan& plan);

} // namespace gloomers
