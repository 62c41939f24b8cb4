#pragma once

#include "engine/scene/Component.h"

namespace gloomers {

/// Plays the win jingle whenever its panel is shown.
class WinSound : public Component {
public:
    void OnEnable() override;
};

} // namespace gloomers
