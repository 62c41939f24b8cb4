#pragma once

#include "content/maps/MapFile.h"

namespace gloomers {

class SceneObject;

/// Builds a map into the scene under one new root: geometry, colliders, sky, lights, props and the navigation mesh.
/// A scene calls this first, so that the mesh is there for whatever is created next. The field has a floor, unseen
/// walls and a lid, whatever its file says, so that nobody can leave it.
SceneObject& BuildMap(const MapFile& file);

} // namespace gloomers
