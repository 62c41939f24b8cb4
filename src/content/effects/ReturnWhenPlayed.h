/*
 * Waits a fixed time after each enabling, then despawns the object into the named pool, or merely
 * disables it when no such pool is found.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Pool.h"
#include "engine/scene/SceneObject.h"

#include <string>
#include <utility>

namespace gloomers::Effects {

/// Hands an effect back to its pool once it has played.
class ReturnWhenPlayed : public Component {
public:
    // Must outlast the effect's longest particle life, or the end is cut off.
    float seconds = 0.85f;

    explicit ReturnWhenPlayed(std::string poolName) : poolName(std::move(poolName)) {}

    void OnEnable() override { StartRoutine(Return()); }

private:
    Routine Return() {
        co_await Seconds{seconds};
        // Looked up after the wait, so the pool need not exist when the effect is built.
        if (const Ref<Pool> pool = Pools::Get(poolName))
            pool->Despawn(GetObject());
        else
            GetObject().SetActive(false);
    }

    std::string poolName;
};

} // namespace gloomers::Effects
