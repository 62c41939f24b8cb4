/*
 * Looks up the joints, materials and renderers of one built model by name, and changes its look as
 * a whole. Joint and GetMaterial throw on an unknown name, while FindJoint and FindRenderer return
 * an empty Ref. Tint and flash are set on the slots' materials, which Model::Instantiate shares
 * with the renderers.
 */
#include "engine/render/ModelInstance.h"

#include "engine/core/JsonNode.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

#include <fmt/core.h>

#include <algorithm>

namespace gloomers {

Ref<SceneObject> ModelInstance::Joint(std::string_view name) const {
    const Ref<SceneObject> joint = FindJoint(name);
    if (!joint)
        throw AssetError(fmt::format("{}.json: there is no joint \"{}\"", path, name));
    return joint;
}

// Needs a root in `joints`: the search starts after it and skips empty references.
Ref<SceneObject> ModelInstance::FindJoint(std::string_view name) const {
    // The first is the root, which is named after the file.
    const auto found = std::find_if(std::next(joints.begin()), joints.end(),
                                    [&](const Ref<SceneObject>& joint) { return joint && joint->Name() == name; });
    return found == joints.end() ? Ref<SceneObject>{} : *found;
}

Material& ModelInstance::GetMaterial(std::string_view slot) const {
    const auto found = std::ranges::find(slots, slot, &Slot::name);
    if (found == slots.end())
        throw AssetError(fmt::format("{}.json: there is no material \"{}\"", path, slot));
    return *found->material;
}

Ref<MeshRenderer> ModelInstance::FindRenderer(std::string_view slot) const {
    const auto named = std::ranges::find(slots, slot, &Slot::name);
    // Compares pointers, not looks: slots with equal settings still own separate materials. The
    // first match wins.
    for (const Ref<MeshRenderer>& renderer : renderers)
        if (named != slots.end() && renderer && renderer->material == named->material)
            return renderer;
    return {};
}

void ModelInstance::SetTint(Color tint) {
    // Starts from `ownColor`, so a new tint replaces the last one instead of multiplying onto it.
    for (const Slot& slot : slots)
        slot.material->color = slot.ownColor * tint;
}

void ModelInstance::SetFlash(Color flash) {
    for (const Slot& slot : slots)
        slot.material->flash = flash;
}

void ModelInstance::SetCastsShadows(bool casts) {
    for (const Ref<MeshRenderer>& renderer : renderers)
        if (renderer)
            renderer->castsShadows = casts;
}

} // namespace gloomers
