#pragma once

#include "engine/scene/Component.h"

namespace gloomers {

/// Gives the button on its object the click sound.
class ButtonSound : public Component {
public:
    void OnStart() override;
};

} // namespace gloomers
