#pragma once

#include "match/spawn/SpawnController.h"

namespace gloomers {

/// The spawner of a maze: guns and jetpacks come back more slowly, and the buff spots hold armour, once.
class MazeSpawner final : public SpawnController {
public:
    void OnUpdate() override;

private:
    void SpawnShieldPerSec() override;
};

} // namespace gloomers
