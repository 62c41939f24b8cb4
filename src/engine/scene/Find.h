#pragma once

#include "engine/scene/ObjectStore.h"
#include "engine/scene/World.h"

#include <string_view>
#include <vector>

// Searches of the whole World. Results come in creation order.
namespace gloomers {

template <class T>
std::vector<Ref<T>> FindObjectsOfType(Include include = Include::ActiveOnly) {
    return World::Current().Objects().ComponentsOfType<T>(include);
}

template <class T>
Ref<T> FindObjectOfType(Include include = Include::ActiveOnly) {
    const auto all = FindObjectsOfType<T>(include);
    return all.empty() ? Ref<T>{} : all.front();
}

// These look at every object; keep them out of per-frame code.
Ref<SceneObject> FindObject(std::string_view name, Include include = Include::ActiveOnly);
Ref<SceneObject> FindWithTag(std::string_view tag);
std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag);

} // namespace gloomers
