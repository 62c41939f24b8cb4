/*
 * Keeps meshes on the GPU, each uploaded when it is first bound and found again by its address.
 * One more set of buffers is refilled by Stream for passing geometry. DropUnused frees the entries
 * whose mesh is gone.
 */
#include "engine/render/gl/MeshCache.h"

#include "engine/render/bake/StaticMesh.h"
#include "engine/render/gl/Device.h"

#include <initializer_list>

namespace gloomers {
namespace {

// Describe assumes vertices without padding: 3 + 3 + 2 + 4 + 2 = 14 floats, and 3 + 3 + 4 + 4 + 4
// = 18.
static_assert(sizeof(Vertex) == 14 * sizeof(float) && sizeof(StaticVertex) == 18 * sizeof(float));

/// Describes vertices that are nothing but floats: so many for each attribute, in order.
void Describe(std::initializer_list<int> floatCounts, GLsizei stride) {
    GLuint location = 0;
    std::size_t offset = 0;
    for (const int count : floatCounts) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, count, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
        offset += static_cast<std::size_t>(count) * sizeof(float);
    }
}

template <class T>
void Fill(GLenum kind, GLuint buffer, const std::vector<T>& values, GLenum usage) {
    glBindBuffer(kind, buffer);
    glBufferData(kind, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), usage);
}

template <class Buffers, class AnyMesh>
void Upload(const Buffers& buffers, const AnyMesh& mesh, GLenum usage) {
    // Comes first because the layout records the index buffer bound after it. The vertex buffer
    // stays bound for Describe, whose attribute pointers refer to it.
    glBindVertexArray(buffers.layout);
    Fill(GL_ARRAY_BUFFER, buffers.vertices, mesh.vertices, usage);
    Fill(GL_ELEMENT_ARRAY_BUFFER, buffers.indices, mesh.indices, usage);
}

void DescribeVertex() {
    Describe({3, 3, 2, 4, 2}, sizeof(Vertex));
}

} // namespace

MeshCache::MeshCache() {
    // Binds the streamed layout and buffers so that they can be described once; later calls of
    // Stream only replace the contents.
    Stream({});
    DescribeVertex();
}

void MeshCache::Bind(const SharedMesh& mesh) {
    const auto [entry, isNew] = meshes.try_emplace(mesh.get());
    if (isNew) {
        entry->second.source = mesh;
        Upload(entry->second, *mesh, GL_STATIC_DRAW);
        DescribeVertex();
    }
    glBindVertexArray(entry->second.layout);
}

void MeshCache::Bind(const std::shared_ptr<StaticMesh>& mesh, int lightmapUnit) {
    const auto [entry, isNew] = meshes.try_emplace(mesh.get());
    Gl::BindPlain(lightmapUnit, entry->second.lightmap);
    // Relies on BindPlain having bound the lightmap. After the upload the mesh keeps nothing but
    // its batches, so its vertices cannot be uploaded a second time.
    if (isNew) {
        entry->second.source = mesh;
        Upload(entry->second, *mesh, GL_STATIC_DRAW);
        Describe({3, 3, 4, 4, 4}, sizeof(StaticVertex));
        const Bitmap& lightmap = mesh->lightmap;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, lightmap.width, lightmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     lightmap.bytes.data());
        Gl::SetPlainFilter(GL_LINEAR);
        *mesh = {.batches = std::move(mesh->batches)};
    }
    glBindVertexArray(entry->second.layout);
}

void MeshCache::Stream(const Mesh& mesh) {
    Upload(streamed, mesh, GL_STREAM_DRAW);
}

void MeshCache::BindStreamed() const {
    glBindVertexArray(streamed.layout);
}

void MeshCache::DropUnused() {
    // Erasing an entry deletes its GL objects, so the context must be current.
    std::erase_if(meshes, [](const auto& entry) { return entry.second.source.expired(); });
}

} // namespace gloomers
