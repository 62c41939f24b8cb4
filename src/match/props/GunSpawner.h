#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <vector>

namespace gloomers {

/// Lays a gun on each of its points, and every two minutes lays again those that were taken.
class GunSpawner : public Component {
public:
    static constexpr float RespawnSeconds = 120;

    std::vector<Template> guns; ///< One for each point.
    std::vector<Ref<Transform>> gunsTransform;
    std::vector<Ref<SceneObject>> pickableGun;
    float spawnTimer = RespawnSeconds;

    void OnStart() override;
    void OnFixedUpdate() override;

private:
    void ReplaceMissing();
};

} // namespace gloomers
