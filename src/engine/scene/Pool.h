#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <map>
#include <string>
#include <vector>

namespace gloomers {

/// Reuses copies of templates. The pool goes by its object's name, and it and its copies end with their scene.
class Pool final : public Component {
public:
    /// Offers `source` under its own name, with `preload` hidden copies made ahead.
    void Add(Template source, int preload = 0);

    /// Takes a copy, or makes one if none is free, places it and shows it. An unknown name is logged and gives nothing.
    Ref<SceneObject> Spawn(std::string_view name, Vec3 position = {}, Quat rotation = {}, Transform* parent = nullptr);
    /// Hides the object and keeps it for reuse. A second return is ignored; a stranger is only hidden.
    void Despawn(SceneObject& object);
    /// Returns every copy that is out, the oldest first.
    void DespawnAll();
    /// Whether the object has been taken from this pool and not yet returned.
    bool IsSpawned(const SceneObject& object) const;

private:
    struct Stock {
        Template source;
        std::vector<Ref<SceneObject>> free;
    };
    struct Copy {
        Ref<SceneObject> object;
        Stock* stock = nullptr;
        bool spawned = false;
    };

    SceneObject& MakeHiddenCopy(Stock& stock);

    std::map<std::string, Stock, std::less<>> stocks;
    std::map<std::uint64_t, Copy> copies; ///< By object id.
};

namespace Pools {

/// Makes a pool in the active scene.
Pool& Create(std::string name);
/// Empty when the loaded scenes have none of that name.
Ref<Pool> Get(std::string_view name);

} // namespace Pools
} // namespace gloomers
