#pragma once

#include "engine/scene/Component.h"

namespace gloomers {

/// Keeps the ad mark over a pickup turned toward the player, about the vertical axis only.
class IconAdsUI : public Component {
public:
    void OnUpdate() override;
};

} // namespace gloomers
