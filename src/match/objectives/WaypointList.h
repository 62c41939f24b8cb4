#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace gloomers {

/// One variant of where a level's objectives stand. When it is first shown, it writes a fresh code on its notes.
class WaypointList : public Component {
public:
    std::vector<Ref<Transform>> itemList;
    std::vector<int> password; ///< The notes' digits, in the list's order.

    void OnCreate() override;
};

} // namespace gloomers
