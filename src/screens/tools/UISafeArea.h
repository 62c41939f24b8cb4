#pragma once

#include "engine/scene/Component.h"

namespace gloomers {

/// Anchors its object, whose parent fills the screen, to the screen's safe area. It does so once, when created.
class UISafeArea : public Component {
public:
    void OnCreate() override;
};

} // namespace gloomers
