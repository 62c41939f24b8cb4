#pragma once

#include "engine/scene/Component.h"

namespace gloomers {

/// A developer's tool: the key P captures the screen at twice its resolution, stored in the data folder as a save is.
class Screenshot : public Component {
public:
    void OnUpdate() override;
};

} // namespace gloomers
