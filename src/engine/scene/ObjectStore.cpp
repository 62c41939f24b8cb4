/*
 * Creates a World's objects, runs their components' hooks and destroys them in stages. Register
 * numbers the components and files them by class and by the per-frame hooks they override, and Run
 * walks those lists. Destruction runs the farewell hooks, then expires the things, and Sweep alone
 * frees them, so plain pointers in the lists stay valid in between. Hooks may create, move or
 * destroy objects, so much of the looping goes by index, over a copy or over a list swapped out
 * first. Sweep shortens the lists and must not run while one is being walked.
 */
#include "engine/scene/ObjectStore.h"

namespace gloomers {

SceneObject& ObjectStore::Create(std::string name, SceneObject* parent, SceneId scene) {
    SceneObject& object = *objects.emplace_back(new SceneObject(std::move(name)));
    object.scene = scene;
    // Marked before the transform is added, so that its hooks wait for the build too.
    if (buildDepth > 0) {
        object.underConstruction = true;
        underConstruction.push_back(&object);
    }
    auto& transform = object.AddComponent<Transform>();
    // A child made under a hidden parent starts hidden, though its own activeSelf is true.
    if (parent) {
        transform.Link(parent->transform);
        object.layer = parent->layer;
        object.activeInHierarchy = parent->activeInHierarchy;
    }
    return object;
}

void ObjectStore::Register(Component& component) {
    // Ids start at 1 and rise across all objects. The transform is registered first and lends its
    // id to the object: if that is 1, the next component made gets 2.
    component.componentId = ++lastId;
    const ComponentType& type = *component.componentType;
    if (type.index >= byType.size())
        byType.resize(type.index + 1);
    byType[type.index].push_back(&component);
    if (type.hasFixedUpdate)
        fixedUpdates.push_back(&component);
    if (type.hasUpdate)
        updates.push_back(&component);
    if (type.hasLateUpdate)
        lateUpdates.push_back(&component);
}

void ObjectStore::Build(const std::function<void()>& wiring) {
    // Marks where this call's objects begin in the shared list. If an outer Build has made 3
    // objects and this one makes 2 before throwing, entries 3 and 4 are destroyed and the outer
    // three stay.
    const auto firstNew = static_cast<std::ptrdiff_t>(underConstruction.size());
    ++buildDepth;
    try {
        wiring();
    } catch (...) {
        --buildDepth;
        const std::vector<SceneObject*> halfBuilt(underConstruction.begin() + firstNew, underConstruction.end());
        underConstruction.resize(firstNew);
        DestroyTrees(halfBuilt);
        throw;
    }
    if (--buildDepth > 0)
        return;

    // Emptied before any hook runs, since a hook may start a Build of its own. All flags are
    // cleared before the first SyncHooks, so no object is still held back when another's hooks
    // look at it.
    const auto built = std::exchange(underConstruction, {});
    for (SceneObject* object : built)
        object->underConstruction = false;
    for (Component* component : ComponentsOf(built))
        component->SyncHooks();
}

ObjectStore::ComponentList ObjectStore::ComponentsOf(const std::vector<SceneObject*>& owners) {
    ComponentList list;
    for (const SceneObject* object : owners)
        for (const auto& component : object->components)
            list.push_back(component.get());
    // Walking owner by owner does not give creation order: one may hold ids 1 and 5, the next 3
    // and 4.
    std::ranges::sort(list, {}, &Component::Id);
    return list;
}

void ObjectStore::RunStarts() {
    // An OnStart may queue more components, so rounds go on until none wait.
    while (!awaitingStart.empty()) {
        ComponentList batch;
        for (const Ref<Component>& waiting : std::exchange(awaitingStart, {}))
            if (waiting)
                batch.push_back(waiting.Get());
        std::ranges::sort(batch, {}, &Component::Id);
        // An earlier OnStart may have stopped a later component of the batch. That one is passed
        // over with started still false.
        for (Component* component : batch)
            if (component->hookState.running && !std::exchange(component->hookState.started, true))
                component->RunHook("OnStart", &Component::OnStart);
    }
}

void ObjectStore::Run(const ComponentList& list, std::string_view hookName, void (Component::*hook)()) {
    // Starts come first, so OnStart precedes a component's first per-frame hook.
    RunStarts();
    // By index: hooks add components. Those have not started, so they wait for the next round.
    for (std::size_t i = 0; i < list.size(); ++i) // NOLINT(modernize-loop-convert)
        if (list[i]->hookState.running && list[i]->hookState.started)
            list[i]->RunHook(hookName, hook);
}

void ObjectStore::Broadcast(std::string_view hookName, const std::function<void(Component&)>& hook) {
    for (Component* component : ComponentsOf(Select(&SceneObject::IsActiveInHierarchy)))
        if (component->hookState.created && !component->hookState.dying)
            component->Notify(hookName, hook);
}

std::vector<SceneObject*> ObjectStore::Select(const std::function<bool(const SceneObject&)>& matches) const {
    std::vector<SceneObject*> selected;
    for (const auto& object : objects)
        if (object->IsAlive() && matches(*object))
            selected.push_back(object.get());
    return selected;
}

void ObjectStore::MoveToScene(SceneObject& object, SceneId scene) {
    // The scene counts on roots only, so passing a child moves its whole tree.
    object.transform->Root().GetObject().scene = scene;
}

void ObjectStore::DestroyDoomed() {
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        // Both queues are swapped out because hooks may doom more, which the outer loop then picks
        // up. Each Ref is tested, as an earlier destruction may have expired its target.
        for (const Ref<Component>& component : std::exchange(doomedComponents, {}))
            if (component)
                Remove(*component);
        for (const Ref<SceneObject>& object : std::exchange(doomedObjects, {}))
            if (object)
                DestroyTrees({object.Get()});
    }
}

void ObjectStore::DestroyTrees(const std::vector<SceneObject*>& roots) {
    // Every hook runs before anything expires, so objects that go together can still reach each other.
    for (SceneObject* root : roots)
        RunFarewells(*root);
    for (SceneObject* root : roots)
        Bury(*root);
}

void ObjectStore::DestroyScene(SceneId scene) {
    DestroyRoots([scene](const SceneObject& root) { return root.scene == scene; });
}

void ObjectStore::DestroyEverything() {
    // The lasting managers go last, since the scenes' objects call them on their way out.
    DestroyRoots([](const SceneObject& root) { return root.scene != SceneId::Lasting; });
    DestroyRoots([](const SceneObject&) { return true; });
}

void ObjectStore::DestroyRoots(const std::function<bool(const SceneObject&)>& matches) {
    const auto isMatchingRoot = [&](const SceneObject& each) { return !each.transform->Parent() && matches(each); };
    // OnDestroy may leave new roots behind.
    for (auto roots = Select(isMatchingRoot); !roots.empty(); roots = Select(isMatchingRoot))
        DestroyTrees(roots);
}

void ObjectStore::Retire(Component& component) {
    // Set before the hooks run, so a second call, even from inside OnDestroy, does nothing.
    if (std::exchange(component.hookState.dying, true))
        return;
    component.StopAllRoutines();
    component.SyncHooks();
    if (component.hookState.created)
        component.RunHook("OnDestroy", &Component::OnDestroy);
}

void ObjectStore::RunFarewells(SceneObject& object) {
    if (std::exchange(object.dying, true))
        return;
    for (std::size_t i = 0; i < object.components.size(); ++i) // NOLINT(modernize-loop-convert): hooks may add more
        Retire(*object.components[i]);
    // Hooks may move children, so this walks a copy and passes over a child that now has another
    // parent.
    for (const Transform* child : std::vector(object.transform->children))
        if (child->Parent() == object.transform)
            RunFarewells(child->GetObject());
}

void ObjectStore::Bury(SceneObject& object) {
    if (!object.IsAlive())
        return;
    RunFarewells(object); // For children that arrived during the others' hooks.
    // Each child unlinks itself as it is buried, which shortens this list until the loop ends.
    while (!object.transform->children.empty())
        Bury(object.transform->children.back()->GetObject());
    object.transform->Link(nullptr);
    object.activeSelf = object.activeInHierarchy = false;
    for (const auto& component : object.components) {
        Retire(*component);
        component->Expire();
    }
    object.Expire();
    hasDead = true;
}

void ObjectStore::Remove(Component& component) {
    Retire(component);
    component.Expire();
    auto& siblings = component.GetObject().components;
    const auto slot = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // The per-frame and by-type lists still point at the component, so it is kept here until
    // Sweep.
    removedComponents.push_back(std::move(*slot));
    siblings.erase(slot);
    hasDead = true;
}

void ObjectStore::Sweep() {
    if (!std::exchange(hasDead, false))
        return;
    // This reads both the component and its object, so the lists must be purged before either is
    // freed.
    const auto isDead = [](const Component* each) { return !each->IsAlive() || !each->GetObject().IsAlive(); };
    for (ComponentList* list : {&fixedUpdates, &updates, &lateUpdates})
        std::erase_if(*list, isDead);
    for (ComponentList& list : byType)
        std::erase_if(list, isDead);

    // Destructors run last, when the store is whole again.
    const auto deadComponents = std::exchange(removedComponents, {});
    std::vector<std::unique_ptr<SceneObject>> deadObjects;
    for (auto& object : objects)
        if (!object->IsAlive())
            deadObjects.push_back(std::move(object));
    std::erase(objects, nullptr);
}

} // namespace gloomers
