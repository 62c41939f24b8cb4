#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace gloomers {

/// Fixed places at which Jumpscare gloomers appear in turn.
class SpawnPoints : public Component {
public:
    std::vector<Ref<Transform>> listPoint;

    /// Makes the object's direct children the list.
    void AddPointToList();
};

} // namespace gloomers
