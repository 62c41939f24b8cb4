#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace gloomers {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

/// Tweens of UI values, from what they are when the call is made. Each ends with its target.
namespace UiTweens {

Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Tint(Graphic& graphic, Color color, float seconds);
Tween Fill(Image& image, float amount, float seconds);
Tween AnchoredPosition(RectTransform& rect, Vec2 position, float seconds);
Tween SizeDelta(RectTransform& rect, Vec2 size, float seconds);

} // namespace UiTweens
} // namespace gloomers
