#pragma once

#include "engine/scene/Component.h"

namespace gloomers {

class SpriteRenderer;

/// A pin that marks something for the maze's overview camera, whose child it is. It keeps its size on the screen,
/// and fades as the camera comes down to it.
class OverviewPin : public Component {
public:
    Ref<Transform> target;
    Ref<SpriteRenderer> picture;

    void OnLateUpdate() override;
};

} // namespace gloomers
