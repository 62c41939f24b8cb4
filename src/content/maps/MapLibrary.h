#pragma once

#include "engine/core/JsonNode.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <map>
#include <string>

namespace gloomers {

/// What a surface of a map is covered with.
struct Paint {
    Material material;
    float glow = 0;

    SharedMesh ApplyTo(Mesh mesh) const;
};

/// The named paints and prefabs that a map may use: the shared ones, then its own.
class MapLibrary {
public:
    /// Takes in a file's "paints" and "prefabs". A name that is known already gets the new meaning.
    void Add(const JsonNode& file);

    /// `name` holds "bricks", "#e85a40", or "bricks#e85a40" for a paint in another colour.
    Paint FindPaint(const JsonNode& name) const;
    /// The prefab's list of pieces.
    JsonNode FindPrefab(const JsonNode& name) const;

private:
    std::map<std::string, Paint> paints;
    std::map<std::string, JsonNode> prefabs;
};

/// The picture "sprites/<folder>/<name>", which must exist.
Texture ReadTexture(const JsonNode& name, std::string_view folder);

/// A number or a vector, all of it above zero.
template <class T>
T ReadSize(const JsonNode& node) {
    const T size = node.As<T>();
    if (glm::sign(size) != T{1})
        node.Fail("expected sizes above zero");
    return size;
}

} // namespace gloomers
