#pragma once

#include "match/objectives/Waypoint.h"

namespace gloomers {

/// The chest with the helicopter's key. Touching it shows the code lock.
class ChestInteract final : public Waypoint {
public:
    Ref<SceneObject> heli;      ///< Shown when the chest opens.
    Ref<SceneObject> Indicator; ///< Hidden when the chest opens.
    Ref<Transform> chestDoor;
    Ref<Transform> Key;

    void StartProgress() override;
    void UnlockChest();

    void OnStart() override;
};

} // namespace gloomers
