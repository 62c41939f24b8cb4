/*
 * Caches loaded models for the current World and turns them into scene objects. Load answers from
 * the cache, or drops what is unused and reads the file. Instantiate then walks the joints in
 * order, giving each an object and a renderer for each of its parts. The rest-pose methods work on
 * the loaded data alone, without a scene.
 */
#include "engine/render/Model.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelInstance.h"
#include "engine/render/model/ModelReader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <map>

namespace gloomers {
namespace {

struct LoadedModels {
    std::map<std::string, std::shared_ptr<const Model>, std::less<>> byPath;
};

/// Whether nothing but the cache holds the model or any of its meshes.
bool Unused(const std::shared_ptr<const Model>& model) {
    const auto held = [](const SharedMesh& mesh) { return mesh && mesh.use_count() > 1; };
    // One reference is the cache's own. Meshes are checked too, because AddModel lets go of the
    // model at once while its renderers still hold the meshes.
    return model.use_count() == 1 && std::ranges::none_of(model->joints, [&](const Model::Joint& joint) {
               return std::ranges::any_of(
                   joint.parts, [&](const Model::Part& part) { return held(part.mesh) || held(part.farMesh); });
           });
}

} // namespace

std::shared_ptr<const Model> Model::Load(std::string_view path) {
    auto& loaded = World::Current().Slot<LoadedModels>().byPath;
    // A hit returns before the clean-up, so only reading a new model drops others.
    if (const auto found = loaded.find(path); found != loaded.end())
        return found->second;
    // A new model comes with a new scene, most of the time: the old one's models go, so that a long run of matches on
    // different maps holds no more than the one under way.
    std::erase_if(loaded, [](const auto& entry) { return Unused(entry.second); });
    auto model = std::make_shared<Model>(ReadModel(OpenModelFile(path)));
    model->path = path;
    // Stored after the read has succeeded, so a file that throws leaves no entry.
    return loaded[model->path] = model;
}

Ref<ModelInstance> Model::Instantiate(Ref<SceneObject> parent) const {
    // "models/guns/Gatling" gives "Gatling"; without a slash, npos + 1 wraps to 0 and the whole
    // path is used.
    SceneObject& root = parent->CreateChild(path.substr(path.find_last_of('/') + 1));
    auto& instance = root.AddComponent<ModelInstance>();
    instance.path = path;
    // Each instance gets its own copy of the materials, so tinting one leaves the others alone.
    // The order must stay, as `part.slot` indexes this list too.
    for (const Slot& slot : slots)
        instance.slots.push_back({slot.name, slot.material.color, std::make_shared<Material>(slot.material)});

    for (const Joint& joint : joints) {
        // Relies on parents coming first: `instance.joints` holds only the joints made so far.
        SceneObject& object = joint.parent < 0
                                  ? root
                                  : instance.joints[std::size_t(joint.parent)]->CreateChild(joint.name, joint.position);
        object.GetTransform().SetLocalRotation(joint.rotation);
        object.SetActive(!joint.hidden);
        instance.joints.emplace_back(object);
        for (const Part& part : joint.parts) {
            auto& renderer = object.AddComponent<MeshRenderer>();
            renderer.material = instance.slots[part.slot].material;
            renderer.SetMesh(part.mesh, part.farMesh, part.bounds);
            instance.renderers.emplace_back(renderer);
        }
    }
    return instance;
}

Mat4 Model::RestMatrix(std::size_t joint) const {
    const Joint& own = joints.at(joint);
    const Mat4 local = Math::Compose(own.position, own.rotation, Vec3(1));
    // Climbs to the root: for a root, arm and hand this gives root * arm * hand.
    return own.parent < 0 ? local : RestMatrix(std::size_t(own.parent)) * local;
}

bool Model::StartsVisible(std::size_t joint) const {
    const Joint& own = joints.at(joint);
    return !own.hidden && (own.parent < 0 || StartsVisible(std::size_t(own.parent)));
}

Bounds Model::RestBounds() const {
    Bounds bounds;
    for (std::size_t joint = 0; joint < joints.size(); ++joint) {
        for (const Part& part : joints[joint].parts)
            if (StartsVisible(joint))
                bounds.Add(part.bounds.Transformed(RestMatrix(joint)));
    }
    return bounds;
}

// Counts the near meshes, hidden joints included, and leaves far meshes out.
std::size_t Model::TriangleCount() const {
    std::size_t count = 0;
    for (const Joint& joint : joints)
        for (const Part& part : joint.parts)
            count += part.mesh->TriangleCount();
    return count;
}

Ref<ModelInstance> AddModel(Ref<SceneObject> parent, std::string_view path) {
    return Model::Load(path)->Instantiate(parent);
}

} // namespace gloomers
