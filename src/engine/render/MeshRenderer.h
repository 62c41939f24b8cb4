#pragma once

#include "engine/core/Bounds.h"
#include "engine/render/LightProbe.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderable.h"

#include <memory>

namespace gloomers {

/// Draws one mesh with one material at its object.
class MeshRenderer : public Renderable {
public:
    /// Never null. The joints of one model instance share theirs; no other renderer does.
    std::shared_ptr<Material> material = std::make_shared<Material>();
    bool castsShadows = true;

    /// `farMesh`, when given, is drawn instead while the object is small on screen.
    void SetMesh(SharedMesh newMesh, SharedMesh newFarMesh = nullptr);
    /// The same, for a mesh whose bounds are known.
    void SetMesh(SharedMesh newMesh, SharedMesh newFarMesh, const Bounds& bounds);
    const SharedMesh& GetMesh() const { return mesh; }
    Bounds WorldBounds() const;

    void Submit(DrawList& list) override;

private:
    SharedMesh mesh;
    SharedMesh farMesh;
    Bounds localBounds;
    ProbeCache probe;
};

} // namespace gloomers
