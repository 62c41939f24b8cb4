#pragma once

#include "engine/scene/Component.h"

namespace gloomers {
class CanvasGroup;
class RectTransform;
} // namespace gloomers

namespace gloomers::Ferrox {

/// The lines and the dot in the middle of the screen. The fades are one frame's worth each.
class Crosshair : public Component {
public:
    /// The holder's size for each unit of spray.
    float deltaSizeMultipler = 1;
    float smoothness = 5;
    float fadeSpeed = 10;
    Ref<RectTransform> holder;
    Ref<CanvasGroup> lines;
    Ref<CanvasGroup> dot;

    void UpdateSize(float currentSpray) const;
    void Show() const;
    void HideLines() const;
    void HideAll() const;
};

} // namespace gloomers::Ferrox
