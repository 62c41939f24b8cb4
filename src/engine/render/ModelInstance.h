#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gloomers {

class MeshRenderer;
class SceneObject;

/// Sits on the root object of an instantiated model, and owns that instance's materials.
class ModelInstance : public Component {
public:
    /// The path that the model was loaded from.
    const std::string& Path() const { return path; }

    /// Throws when the model has no such joint.
    Ref<SceneObject> Joint(std::string_view name) const;
    /// Empty when the model has no such joint.
    Ref<SceneObject> FindJoint(std::string_view name) const;

    /// The material of a slot, shared by all joints of this instance; "" is the plain one. Throws for an unknown slot.
    Material& GetMaterial(std::string_view slot = "") const;
    /// The first renderer that draws with a slot, or none.
    Ref<MeshRenderer> FindRenderer(std::string_view slot) const;

    /// Multiplies all colours. An alpha below one fades the model.
    void SetTint(Color tint);
    /// Lays a colour over the model as far as its alpha says.
    void SetFlash(Color flash);
    void SetCastsShadows(bool casts);

private:
    friend class Model;

    struct Slot {
        std::string name;
        Color ownColor;
        std::shared_ptr<Material> material;
    };

    std::string path;
    std::vector<Ref<SceneObject>> joints;
    std::vector<Ref<MeshRenderer>> renderers;
    std::vector<Slot> slots;
};

} // namespace gloomers
