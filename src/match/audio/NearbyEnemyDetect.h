#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <vector>

namespace gloomers {

class AudioSource;
class CharacterStats;

/// On the player in mode Jumpscare: heavy breathing and a scare sound while a gloomer is near.
class NearbyEnemyDetect : public Component {
public:
    std::vector<Ref<CharacterStats>> enemys; ///< Every gloomer that the match has spawned.
    Ref<AudioSource> audioBreath;
    Ref<AudioSource> audioScare;
    float mul = 1; ///< Scales the range. Taken from the match driver.
    LayerMask enemy;

    void OnCreate() override;
    void OnFixedUpdate() override;

    void AddEnemyToList(Ref<CharacterStats> gloomer) { enemys.push_back(gloomer); }
};

} // namespace gloomers
