/*
 * Implements a scene node's creation, layers, activity and removal, leaving ownership and hook
 * order to the current World's ObjectStore. A change of activity is worked out for the whole tree
 * first and only then passed to the components. The Destroy functions merely queue their target,
 * while DestroyImmediate runs the hooks and expires the tree before it returns.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Layers.h"
#include "engine/scene/ObjectStore.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace gloomers {
namespace {

ObjectStore& Store() {
    return World::Current().Objects();
}

} // namespace

SceneObject& SceneObject::Create(std::string name) {
    return Store().Create(std::move(name), nullptr, Scenes::Current().ActiveId());
}

SceneObject& SceneObject::CreateChild(std::string childName, Vec3 localPosition) {
    SceneObject& child = Store().Create(std::move(childName), this, GetScene());
    child.transform->SetLocalPosition(localPosition);
    return child;
}

void SceneObject::SetLayer(int value) {
    // Checked before anything changes, so a bad value leaves the object, and in the recursive form
    // its whole tree, as it was.
    if (value < 0 || value >= Layers::Count)
        throw std::out_of_range(fmt::format("\"{}\" cannot be on layer {}", name, value));
    if (std::exchange(layer, value) != value)
        transform->MarkStale();
}

void SceneObject::SetLayerRecursively(int value) {
    SetLayer(value);
    for (const Transform* child : transform->Children())
        child->GetObject().SetLayerRecursively(value);
}

SceneId SceneObject::GetScene() const {
    // Only the root's scene counts, so a child follows its tree wherever that moves.
    return transform->Root().GetObject().scene;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(activeSelf, active) != active)
        RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // The whole tree changes state first, so that no hook sees it half shown.
    std::vector<Component*> affected;
    PropagateActivity(affected);
    // The tree walk gathers parents before children; sorting by id makes the hooks run in creation
    // order instead.
    std::ranges::sort(affected, {}, &Component::Id);
    for (Component* component : affected) {
        if (!component->GetObject().activeInHierarchy)
            component->StopAllRoutines();
        component->SyncHooks();
    }
}

void SceneObject::PropagateActivity(std::vector<Component*>& affected) {
    const Transform* parent = transform->Parent();
    const bool active = activeSelf && (!parent || parent->GetObject().activeInHierarchy);
    // An unchanged node ends the walk, since nothing below it can change either. When a parent is
    // hidden, a child already switched off by its own activeSelf is not visited further.
    if (std::exchange(activeInHierarchy, active) == active)
        return;
    for (const auto& component : components)
        affected.push_back(component.get());
    for (const Transform* child : transform->Children())
        child->GetObject().PropagateActivity(affected);
}

Component& SceneObject::Attach(std::unique_ptr<Component> owned, const ComponentType& type) {
    Component& component = *components.emplace_back(std::move(owned));
    // The first component must be the Transform, which ObjectStore::Create sees to; the cast does
    // not check it.
    if (!transform)
        transform = static_cast<Transform*>(&component);
    component.ownerObject = this;
    component.ownerTransform = transform;
    component.componentType = &type;
    // The owner and type must be set by now: Register reads the type, and the hooks may reach for
    // the object.
    Store().Register(component);
    component.SyncHooks();
    return component;
}

void SceneObject::Notify(std::string_view hookName, const std::function<void(Component&)>& hook) {
    // By index, past the transform: a hook may add components.
    for (std::size_t i = 1; i < components.size(); ++i)
        if (components[i]->hookState.created && !components[i]->hookState.dying)
            components[i]->Notify(hookName, hook);
}

void Destroy(SceneObject& object, float delay) {
    if (delay > 0)
        object.GetTransform().Invoke("Destroy", delay, [&object] { Destroy(object); });
    else
        Store().Doom(object);
}

void Destroy(Component& component) {
    // Ids, scene and parent links are all read through the transform, so an object cannot do
    // without it.
    if (&component == &component.GetTransform())
        throw std::invalid_argument("a transform goes only with its object");
    Store().Doom(component);
}

void DestroyImmediate(SceneObject& object) {
    Store().DestroyTrees({&object});
}

void DontDestroyOnLoad(SceneObject& object) {
    ObjectStore::MoveToScene(object, SceneId::Lasting);
}

} // namespace gloomers
