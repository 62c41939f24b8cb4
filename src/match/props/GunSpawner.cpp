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
        // A gun that is taken is hidden, or given back to a pool, rather than destroyed.
        const Ref<SceneObject>& laid = pickableGun[k];
        if (laid && laid->IsActiveSelf())
            continue;
        if (laid)
            Destroy(*laid);
        const Transform& point = *gunsTransform.at(k);
        pickableGun[k] = guns.at(k).Instantiate(point.Position(), point.Rotation());
        pickableGun[k]->SetActive(true);
    }
}

} // namespace gloomers
