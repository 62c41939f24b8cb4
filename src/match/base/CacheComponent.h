#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <cstdint>
#include <unordered_map>

namespace gloomers {

/// Remembers each object's T for the lookups of every hit and shot. Most keys are pooled objects, which are reused.
template <class T>
class CacheComponent {
public:
    /// Empty when the object has no T, which is not remembered, or when the remembered one has been destroyed.
    static Ref<T> GetComponent(const SceneObject& object) {
        auto& components = World::Current().Slot<CacheComponent>().componentDict;
        if (const auto found = components.find(object.Id()); found != components.end())
            return found->second;
        const Ref<T> component = object.GetComponent<T>();
        if (component)
            components.emplace(object.Id(), component);
        return component;
    }

private:
    std::unordered_map<std::uint64_t, Ref<T>> componentDict; ///< By object id.
};

} // namespace gloomers
