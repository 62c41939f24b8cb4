#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/gl/GlObject.h"

#include <memory>
#include <unordered_map>

namespace gloomers {

struct StaticMesh;

/// The GPU's copies of meshes: made when first drawn, and freed once the mesh itself is gone.
class MeshCache {
public:
    MeshCache();

    void Bind(const SharedMesh& mesh);
    /// Also binds the mesh's lightmap to a texture unit. The first call moves its vertices, indices and lightmap to
    /// the GPU, and leaves only the batches.
    void Bind(const std::shared_ptr<StaticMesh>& mesh, int lightmapUnit);

    /// Replaces the one mesh that changes with every frame.
    void Stream(const Mesh& mesh);
    void BindStreamed() const;

    void DropUnused();

private:
    struct Buffers {
        GlVertexArray layout;
        GlBuffer vertices;
        GlBuffer indices;
        GlTexture lightmap;
        /// While this lives, no other mesh can take the key's address.
        std::weak_ptr<const void> source;
    };

    std::unordered_map<const void*, Buffers> meshes;
    Buffers streamed;
};

} // namespace gloomers
