#pragma once

#include "engine/scene/Component.h"

namespace gloomers {

class CharacterStats;

/// Gives a bot away once it is among the last enemies of a Normal match, so that the end is a hunt and not a search.
class Straggler : public Component {
public:
    static constexpr int MostEnemies = 4;
    /// Nearer than this, the marker would only be in the way.
    static constexpr float LeastDistance = 12;

    Ref<CharacterStats> stats;
    Ref<SceneObject> marker;

    void OnUpdate() override;
};

} // namespace gloomers
