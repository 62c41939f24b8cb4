#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace gloomers {

class CharacterStats;

/// On the monster side the player bites whoever is near, at a steady beat and without any input.
class PlayerAtkMelee : public Component {
public:
    Ref<CharacterStats> charSts;
    float timeCd = 0.4f; ///< Seconds between strikes.
    float meleeDmg = 100;
    LayerMask layerTarget = 0;
    /// Around `atkPoint`, raised to the camera's height: it must reach down from the third-person camera.
    float radius = 4.5f;
    Ref<Transform> atkPoint;

    void OnStart() override { saveTimeCd = timeCd; }
    void OnUpdate() override;

private:
    void Strike();

    float saveTimeCd = 0;
};

} // namespace gloomers
