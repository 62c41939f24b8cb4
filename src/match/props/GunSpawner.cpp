#include "match/props/GunSpawner.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace gloomers {

void GunSpawner::OnStart() {
    pickableGun.resize(gunsTransform.size());
    ReplaceMissing();
}

void GunSpawner::OnFixedUpdate() {
    spawnTimer -= Time::FixedDelta;
    if (spawnTimer < 0)
        ReplaceMissing();
}

void GunSpawner::ReplaceMissing() {
    spawnTimer = RespawnSeconds;
    for (std::size_t k = 0; k < pickableGun.size(); ++k) {
        if (pickableGun[k])
            continue;
        const Transform& point = *gunsTransform.at(k);
        pickableGun[k] = guns.at(k).Instantiate(point.Position(), point.Rotation());
        pickableGun[k]->SetActive(true);
    }
}

} // namespace gloomers
