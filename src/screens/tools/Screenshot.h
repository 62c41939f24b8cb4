#pragma once

#include "engine/scene/Component.h"

namespace gloomers {

/// A developer's tool: the key P captures the screen at twice its resolution, into the data folder.
class Screenshot : public Component {
public:
    void OnUpdate() override;
};

} // namespace gloomers
