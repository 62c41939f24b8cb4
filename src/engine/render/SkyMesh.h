#pragma once

#include "engine/render/Environment.h"
#include "engine/render/Mesh.h"

namespace gloomers {

/// The sky as coloured triangles on a sphere of radius one, to be drawn in order: gradient, stars, sun, clouds.
/// It needs no texture, and so costs a pixel next to nothing.
Mesh BuildSkyMesh(const SkySettings& sky, Vec3 toSun);

} // namespace gloomers
