#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gloomers {

class ModelInstance;
class SceneObject;

/// A loaded model file (docs/models.md): joints, each with its merged meshes.
class Model {
public:
    struct Slot {
        std::string name;
        Material material;
    };

    struct Part {
        /// Index into `slots`.
        std::size_t slot = 0;
        SharedMesh mesh;
        SharedMesh farMesh;
        Bounds bounds;
    };

    struct Joint {
        std::string name;
        /// Index of an earlier joint; -1 for the root.
        int parent = -1;
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        bool hidden = false;
        std::vector<Part> parts;
    };

    /// Relative to the assets, without extension: "models/guns/Gatling".
    std::string path;
    /// The first is the root.
    std::vector<Joint> joints;
    /// The first is the plain material, which has no name.
    std::vector<Slot> slots;

    /// Reads the file once for each World, and again once nothing used it when another model was read. Throws an error
    /// that names the file and the field.
    static std::shared_ptr<const Model> Load(std::string_view path);

    /// Builds the joints under a new child of `parent`, named after the file.
    Ref<ModelInstance> Instantiate(Ref<SceneObject> parent) const;

    /// From a joint's space to the model's, in the rest pose.
    Mat4 RestMatrix(std::size_t joint) const;
    /// Whether neither the joint nor one above it starts hidden.
    bool StartsVisible(std::size_t joint) const;
    /// Around what is visible in the rest pose.
    Bounds RestBounds() const;
    std::size_t TriangleCount() const;
};

/// Short for loading a model and instantiating it.
Ref<ModelInstance> AddModel(Ref<SceneObject> parent, std::string_view path);

} // namespace gloomers
