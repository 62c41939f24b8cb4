#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

namespace gloomers {

/// A leap between two places of the mesh, taken into the next bake. Both ends must lie on walkable ground.
class NavLink : public Component {
public:
    Vec3 start{0.0f}; ///< Local.
    Vec3 end{0.0f};   ///< Local.
    bool bidirectional = true;
    int area = NavMesh::JumpArea;
};

} // namespace gloomers
