/*
 * Answers whole-World searches by handing a filter to ObjectStore::Select, which skips dead
 * objects and keeps creation order, so a single-object search gives the oldest match or an empty
 * Ref.
 */
#include "engine/scene/Find.h"

namespace gloomers {

Ref<SceneObject> FindObject(std::string_view name, Include include) {
    const auto found = World::Current().Objects().Select([&](const SceneObject& object) {
        return (object.IsActiveInHierarchy() || include == Include::Hidden) && object.Name() == name;
    });
    return found.empty() ? nullptr : found.front();
}

Ref<SceneObject> FindWithTag(std::string_view tag) {
    const auto found = FindObjectsWithTag(tag);
    return found.empty() ? Ref<SceneObject>{} : found.front();
}

// Unlike FindObject, the tag searches cannot be told to include inactive objects.
std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag) {
    const auto found = World::Current().Objects().Select(
        [&](const SceneObject& object) { return object.IsActiveInHierarchy() && object.CompareTag(tag); });
    return {found.begin(), found.end()};
}

} // namespace gloomers
