#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

namespace gloomers {

/// Gives a scene its navigation mesh: baked when this is created, and dropped with it. Add it after the colliders that
/// it is made from, and before whatever asks for the mesh while being created.
class NavSurface : public Component {
public:
    NavBakeSettings settings;

    void OnCreate() override { NavMesh::Bake(settings); }
    void OnDestroy() override { NavMesh::Clear(); }
};

} // namespace gloomers
