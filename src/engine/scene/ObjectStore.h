#pragma once

#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace gloomers {

/// Owns a World's objects and drives their components' hooks. Game code reaches it through SceneObject and Find.h.
///
/// Destroyed things expire at once but keep their memory until Sweep, so plain pointers hold for the whole frame.
class ObjectStore {
public:
    SceneObject& Create(std::string name, SceneObject* parent, SceneId scene);
    void Register(Component& component);
    void QueueStart(Component& component) { awaitingStart.emplace_back(component); }

    /// Runs `wiring`, and holds back the hooks of the objects it makes until the outermost Build is done. If `wiring`
    /// throws, those objects are destroyed unseen.
    void Build(const std::function<void()>& wiring);

    void RunStarts();
    void RunFixedUpdates() { Run(fixedUpdates, "OnFixedUpdate", &Component::OnFixedUpdate); }
    void RunUpdates() { Run(updates, "OnUpdate", &Component::OnUpdate); }
    void RunLateUpdates() { Run(lateUpdates, "OnLateUpdate", &Component::OnLateUpdate); }
    /// Calls `hook` on every created component of an active object.
    void Broadcast(std::string_view hookName, const std::function<void(Component&)>& hook);

    void Doom(SceneObject& object) { doomedObjects.emplace_back(object); }
    void Doom(Component& component) { doomedComponents.emplace_back(component); }
    void DestroyDoomed();
    void DestroyTrees(const std::vector<SceneObject*>& roots);
    void DestroyScene(SceneId scene);
    void DestroyEverything();
    /// Frees what has been destroyed.
    void Sweep();

    static void MoveToScene(SceneObject& object, SceneId scene);

    /// The living objects that `matches` accepts, in creation order.
    std::vector<SceneObject*> Select(const std::function<bool(const SceneObject&)>& matches) const;
    std::size_t ObjectCount() const { return objects.size(); }

    /// The living components that are a T, in creation order.
    template <class T>
    std::vector<Ref<T>> ComponentsOfType(Include include) const {
        std::vector<Component*> found;
        for (const auto& ofOneType : byType) {
            if (ofOneType.empty() || !ofOneType.front()->componentType->Cast<T>(*ofOneType.front()))
                continue;
            for (Component* component : ofOneType)
                if (component->IsAlive() && (include == Include::Hidden || component->GetObject().activeInHierarchy))
                    found.push_back(component);
        }
        std::ranges::sort(found, {}, &Component::Id);
        std::vector<Ref<T>> refs;
        refs.reserve(found.size());
        for (Component* component : found)
            refs.emplace_back(component->componentType->Cast<T>(*component));
        return refs;
    }

private:
    using ComponentList = std::vector<Component*>;

    static ComponentList ComponentsOf(const std::vector<SceneObject*>& owners);
    static void Retire(Component& component);
    static void RunFarewells(SceneObject& object);
    void Run(const ComponentList& list, std::string_view hookName, void (Component::*hook)());
    void Bury(SceneObject& object);
    void Remove(Component& component);
    void DestroyRoots(const std::function<bool(const SceneObject&)>& matches);

    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<ComponentList> byType;
    ComponentList fixedUpdates;
    ComponentList updates;
    ComponentList lateUpdates;
    std::vector<Ref<Component>> awaitingStart;

    std::vector<SceneObject*> underConstruction;
    int buildDepth = 0;

    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<std::unique_ptr<Component>> removedComponents;
    bool hasDead = false;
    std::uint64_t lastId = 0;
};

} // namespace gloomers
